# Runs the check of window code on the fixture below this folder and fails unless it
# reports exactly the lines marked "write".
#   CHECK  the check's script
cmake_minimum_required(VERSION 3.25)

set(fixture ${CMAKE_CURRENT_LIST_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${fixture} -P ${CHECK} RESULT_VARIABLE failed
                ERROR_VARIABLE report OUTPUT_QUIET)
if(NOT failed)
  message(FATAL_ERROR "The check passed the fixture's writes")
endif()

set(expected)
foreach(file src/fixture/ui/Writes.h src/fixture/ui/Writes.cpp)
  file(STRINGS ${fixture}/${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "// write$")
      list(APPEND expected "${file}:${number}:")
    endif()
  endforeach()
endforeach()
string(REGEX MATCHALL "src/fixture/ui/[A-Za-z]+\\.(cpp|h):[0-9]+:" reported "${report}")
if(NOT reported STREQUAL expected)
  message(FATAL_ERROR "Expected the writes\n  ${expected}\nbut the check reported\n  ${reported}\n${report}")
endif()
list(LENGTH expected count)
message(STATUS "The check reports the fixture's ${count} writes and nothing else")
