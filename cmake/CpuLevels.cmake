# Hot files built once per processor level, chosen at run time.
#
#   cbg_cpu_levels(<target> <file>...)
#
# compiles each file at every level of CBG_CPU_LEVELS into <target>: the
# generic x86-64 copy everywhere, an x86-64-v3 copy (AVX2, BMI2, FMA, POPCNT)
# where the compiler has that level. While a copy is compiled, CBG_CPU_LEVEL
# names its namespace (cpu_generic, cpu_x86_64_v3), so a file wraps what it
# defines in `namespace CBG_CPU_LEVEL { ... }`; the target is told which
# levels it holds by CBG_CPU_HAS_<LEVEL> and picks one with
# game/CpuLevel.h. The files are remembered in the target's CBG_CPU_LEVEL_FILES,
# for a second build of the same library.
#
# A wider copy must never run on a processor without its instructions. Two
# things could make it: an inline function or template instance that it
# shares by name with the generic code (the linker keeps one of the two, maybe
# the wide one), and a static constructor, which runs at start on every
# processor. So a wider copy's objects are linked into one, every symbol
# outside its namespace is made local to it (its shared copies are its own),
# and the build fails when it holds static constructors.
set(CBG_CPU_LEVELS generic)
set(CBG_CPU_FLAGS_generic "")
include(CheckCXXCompilerFlag)
# Only where the compiler can ask the processor for the whole level at once
# (__builtin_cpu_supports("x86-64-v3"); clang 14 knows only some of its parts).
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  check_cxx_compiler_flag(-march=x86-64-v3 CUBANGO_HAS_X86_64_V3)
  if(CUBANGO_HAS_X86_64_V3)
    list(APPEND CBG_CPU_LEVELS x86_64_v3)
    set(CBG_CPU_FLAGS_x86_64_v3 -march=x86-64-v3)
  endif()
endif()

function(cbg_cpu_levels Target)
  # A sanitizer adds constructors of its own to every object, to register
  # its globals; such builds are for this machine only.
  string(FIND "${CMAKE_CXX_FLAGS}" "-fsanitize" sanitize_at)
  if(sanitize_at GREATER_EQUAL 0)
    set(sanitized ON)
  else()
    set(sanitized OFF)
  endif()
  set_property(TARGET ${Target} APPEND PROPERTY CBG_CPU_LEVEL_FILES ${ARGN})
  foreach(level IN LISTS CBG_CPU_LEVELS)
    set(objects ${Target}_cpu_${level})
    add_library(${objects} OBJECT ${ARGN})
    # The target's own flags, headers and definitions, then the level's.
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
      set_property(TARGET ${objects} PROPERTY ${property}
                   "$<TARGET_PROPERTY:${Target},${property}>")
    endforeach()
    target_compile_definitions(${objects} PRIVATE CBG_CPU_LEVEL=cpu_${level})
    target_compile_options(${objects} PRIVATE ${CBG_CPU_FLAGS_${level}})
    string(TOUPPER ${level} name)
    target_compile_definitions(${Target} PRIVATE CBG_CPU_HAS_${name})
    if(level STREQUAL "generic")
      target_sources(${Target} PRIVATE $<TARGET_OBJECTS:${objects}>)
      continue()
    endif()
    set(sealed ${CMAKE_CURRENT_BINARY_DIR}/${objects}.o)
    add_custom_command(
      OUTPUT ${sealed}
      COMMAND ${CMAKE_COMMAND} -DLINKER=${CMAKE_LINKER} -DOBJCOPY=${CMAKE_OBJCOPY}
              -DREADELF=${CMAKE_READELF} -DNAMESPACE=cpu_${level} -DOUTPUT=${sealed}
              -DSANITIZED=${sanitized}
              "-DOBJECTS=$<TARGET_OBJECTS:${objects}>"
              -P ${PROJECT_SOURCE_DIR}/cmake/SealCpuLevel.cmake
      DEPENDS $<TARGET_OBJECTS:${objects}> ${PROJECT_SOURCE_DIR}/cmake/SealCpuLevel.cmake
      COMMENT "Sealing the ${level} copy of ${Target}'s hot files"
      VERBATIM)
    target_sources(${Target} PRIVATE ${sealed})
  endforeach()
endfunction()
