# cmake -P: links the objects of one wider processor level (OBJECTS, a list)
# into OUTPUT with every symbol outside NAMESPACE made local and no section
# groups left for the linker to merge with the generic copies; fails on a
# static constructor unless SANITIZED. See CpuLevels.cmake.
foreach(tool LINKER OBJCOPY READELF)
  if(NOT ${tool})
    message(FATAL_ERROR "SealCpuLevel: no ${tool}")
  endif()
endforeach()
set(joined ${OUTPUT}.joined.o)
execute_process(COMMAND ${LINKER} -r -o ${joined} ${OBJECTS} COMMAND_ERROR_IS_FATAL ANY)
string(LENGTH ${NAMESPACE} length)
execute_process(
  COMMAND ${OBJCOPY} --remove-section=.group --wildcard
          "--localize-symbol=!_ZN${length}${NAMESPACE}*" "--localize-symbol=*"
          ${joined} ${OUTPUT}
  COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${joined})
execute_process(COMMAND ${READELF} -S -W ${OUTPUT} OUTPUT_VARIABLE sections
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT SANITIZED AND sections MATCHES "\\.(init_array|ctors|preinit_array)")
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "${NAMESPACE} holds a static constructor, which would run its "
                      "instructions on every processor: make it constexpr or build it at first use")
endif()
