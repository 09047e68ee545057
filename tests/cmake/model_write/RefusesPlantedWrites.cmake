# Run as a script by CTest (windows_cannot_write_model): window code changes the session's model
# only through its commands. Fails unless
#   - every read-only accessor of the session (`const T& Name() const`) has a planted write in
#     PLANTED, and the compiler refuses each planted write as a write of something const, so a
#     writable overload of any accessor fails the check;
#   - the compiler refuses PLANTED's declaration of ModelStateAccess, which the model declares;
#   - a program holding a window file's definition of ModelStateAccess beside the test support
#     library's does not link.
#   BUILD   the build folder, whose targets planted_model_write and planted_model_access are built
#   HEADER  the session's header
#   PLANTED the planted writes
cmake_minimum_required(VERSION 3.25)

# The line of `text` at which `needle` first stands, in `out`; 0 when it is not there.
function(line_of text needle out)
  string(FIND "${text}" "${needle}" at)
  if(at EQUAL -1)
    set(${out} 0 PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${text}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR line "${count} + 1")
  set(${out} ${line} PARENT_SCOPE)
endfunction()

# The composition is handed out writable as well, for its commands; what it hands out is read-only.
file(STRINGS ${HEADER} declarations REGEX "^ *const [A-Za-z:]+& [A-Za-z]+\\(\\) const")
set(accessors)
foreach(declaration IN LISTS declarations)
  string(REGEX MATCH "& ([A-Za-z]+)\\(\\)" name "${declaration}")
  if(NOT CMAKE_MATCH_1 STREQUAL "Composition")
    list(APPEND accessors ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT accessors)
  message(FATAL_ERROR "${HEADER} declares no read-only accessor")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target planted_model_write
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(READ ${PLANTED} planted)
set(found)
if(result EQUAL 0)
  list(APPEND found "the planted writes compiled")
endif()
foreach(accessor IN LISTS accessors)
  line_of("${planted}" "session.${accessor}()" line)
  if(line EQUAL 0)
    list(APPEND found "no planted write through ${accessor}()")
  elseif(NOT output MATCHES "PlantedWrite\\.cpp:${line}:[0-9]+: error: [^\n]*(read-only|const)")
    list(APPEND found "the write through ${accessor}() (line ${line}) was not refused as a write of const state")
  endif()
endforeach()
line_of("${planted}" "struct ModelStateAccess" line)
if(line EQUAL 0)
  list(APPEND found "no planted declaration of ModelStateAccess")
elseif(NOT output MATCHES "PlantedWrite\\.cpp:${line}:[0-9]+: error: redefinition of")
  list(APPEND found "the declaration of ModelStateAccess (line ${line}) was not refused as a redefinition")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target planted_model_access
                RESULT_VARIABLE linked OUTPUT_VARIABLE link_output ERROR_VARIABLE link_output)
if(linked EQUAL 0 OR NOT link_output MATCHES "(multiple definition of|duplicate symbol)[^\n]*ModelStateAccess::State")
  list(APPEND found "a window file's definition of ModelStateAccess linked beside the test support library's")
  string(APPEND output "\n${link_output}")
endif()

if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "Window code can write the session's model:\n  ${text}\n\nThe build said:\n${output}")
endif()
list(JOIN accessors ", " names)
message(STATUS "Refused: a write through each of ${names}; a declaration of ModelStateAccess; "
               "a second definition of it")
