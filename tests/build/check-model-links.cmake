# Fails unless the program that PROGRAM names loads Qt Core and neither Qt Gui nor Qt
# Widgets, as its headers list them to OBJDUMP: NEEDED entries on Linux, imported DLLs on
# Windows.
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "(NEEDED|DLL Name:)[ \t]+[^ \t\r\n]+" loaded "${headers}")
list(TRANSFORM loaded REPLACE "^(NEEDED|DLL Name:)[ \t]+" "")
message(STATUS "The library loads: ${loaded}")
if(NOT loaded MATCHES "Qt6Core")
  message(FATAL_ERROR "Qt Core is missing: the program was not linked as this check expects")
endif()
foreach(library IN LISTS loaded)
  if(library MATCHES "Qt6(Gui|Widgets)")
    message(FATAL_ERROR "The library loads ${library}: it must need no window system")
  endif()
endforeach()
