# The usual hardening of release and package builds: a position-independent
# program, fortified library calls, stack protector and full RELRO. Off for a
# packager whose own flags do this, and for the fuzzer build.
option(CUBANGO_HARDEN "Harden the binaries: PIE, fortified calls, stack protector, full RELRO" ON)
if(NOT CUBANGO_HARDEN)
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# Fortified calls need the optimiser, so only the optimised build types get
# them; -U first, so a toolchain's own default is not redefined.
add_compile_options(-fstack-protector-strong
                    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(LINKER:-z,relro,-z,now)
# Debian's defaults as well, where the compiler knows them for this target.
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "CUBANGO_HAS${flag}" known)
  check_cxx_compiler_flag(${flag} ${known})
  if(${known})
    add_compile_options(${flag})
  endif()
endforeach()
