# Plants, in a folder of its own with the repository's .clang-format, a formatted file, a badly
# formatted one and a badly formatted one in build/, runs the formatting check on that folder and
# fails unless the check fails naming the planted file alone.
#   SOURCE_DIR  the repository
#   FOLDER      where to plant (emptied first)
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${FOLDER})
file(COPY ${SOURCE_DIR}/.clang-format DESTINATION ${FOLDER})
file(COPY ${CMAKE_CURRENT_LIST_DIR}/Formatted.cpp DESTINATION ${FOLDER}/src)
set(badly "int  Planted( ){return 1;}\n")
file(WRITE ${FOLDER}/src/Planted.cpp "${badly}")
file(WRITE ${FOLDER}/build/Generated.cpp "${badly}")

execute_process(COMMAND bash ${SOURCE_DIR}/scripts/check-format.sh ${FOLDER}
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE report)
if(NOT failed)
  message(FATAL_ERROR "The check passed a badly formatted file:\n${output}${report}")
endif()
string(REGEX MATCHALL "[A-Za-z./]+\\.cpp:[0-9]+:[0-9]+: error" reported "${report}")
list(TRANSFORM reported REPLACE ":[0-9]+:[0-9]+: error$" "")
list(REMOVE_DUPLICATES reported)
if(NOT reported STREQUAL "./src/Planted.cpp")
  message(FATAL_ERROR "Expected the check to name ./src/Planted.cpp alone, but it named\n  ${reported}\n${output}${report}")
endif()
message(STATUS "The check names the badly formatted file and nothing else")
