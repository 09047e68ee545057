# Runs the check of symbols on the planted library and fails unless it reports each of its
# objects, each of whose files reaches Qt Widgets, Print Support or the planted window library by a
# spelling of its own.
#   CHECK                                     the check's script
#   NM, MODULES, LIBRARIES, WINDOW_LIBRARIES  as the check takes them
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DNM=${NM} "-DMODULES=${MODULES}" "-DLIBRARIES=${LIBRARIES}"
                        "-DWINDOW_LIBRARIES=${WINDOW_LIBRARIES}" -P ${CHECK}
                RESULT_VARIABLE failed ERROR_VARIABLE report OUTPUT_QUIET)
if(NOT failed)
  message(FATAL_ERROR "The check passed the planted uses of Qt Widgets, Print Support and a window library")
endif()
# The objects named in the report, by their files' names.
string(REGEX MATCHALL "\\[[A-Za-z]+\\.cpp\\.o\\]" objects "${report}")
list(TRANSFORM objects REPLACE "^\\[([A-Za-z]+)\\.cpp\\.o\\]$" "\\1")
list(REMOVE_DUPLICATES objects)
list(SORT objects)
set(expected HandDeclared InlineFileInclude MacroInclude ModulePathInclude PlainInclude QuotedInclude)
if(NOT objects STREQUAL expected)
  message(FATAL_ERROR "Expected the planted objects\n  ${expected}\nbut the check reported\n  ${objects}\n${report}")
endif()
message(STATUS "The check reports each planted use of Qt Widgets, Print Support and a window library")
