# Runs the check of the libraries without windows on the fixture below this folder and fails
# unless it reports exactly the lines marked "window": window types of Qt and of a window
# library named in code, and nothing in comments, texts or names that only look alike.
#   CHECK        the check's script
#   MODULE_DIRS  the include folders of the forbidden modules, as the build passes them
cmake_minimum_required(VERSION 3.25)

set(fixture ${CMAKE_CURRENT_LIST_DIR})
set(files src/fixture/Model.h src/fixture/Model.cpp)
set(list_file ${CMAKE_CURRENT_BINARY_DIR}/window_types_fixture_files.txt)
set(paths)
foreach(file IN LISTS files)
  list(APPEND paths ${fixture}/${file})
endforeach()
list(JOIN paths "\n" text)
file(WRITE ${list_file} "${text}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DFILES_LIST=${list_file} "-DMODULE_DIRS=${MODULE_DIRS}"
                        -DSOURCE_DIR=${fixture}/src -P ${CHECK}
                RESULT_VARIABLE failed ERROR_VARIABLE report OUTPUT_QUIET)
if(NOT failed)
  message(FATAL_ERROR "The check passed the fixture's window types")
endif()

set(expected)
foreach(file IN LISTS files)
  file(STRINGS ${fixture}/${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "// window$")
      list(APPEND expected "${file}:${number}:")
    endif()
  endforeach()
endforeach()
string(REGEX MATCHALL "src/fixture/[A-Za-z]+\\.(cpp|h):[0-9]+:" reported "${report}")
if(NOT reported STREQUAL expected)
  message(FATAL_ERROR "Expected the window types on\n  ${expected}\nbut the check reported\n  ${reported}\n${report}")
endif()
list(LENGTH expected count)
message(STATUS "The check reports the fixture's ${count} window types and nothing else")
