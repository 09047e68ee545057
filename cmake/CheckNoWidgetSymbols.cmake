# Run as a script by the build and by CTest: fails when an object of a library without windows
# needs a symbol that Qt Widgets or Qt Print Support defines, or one of our window libraries. This
# is the rule as the linker sees it, so no spelling gets past it: an include through a macro,
# under a quoted module path or inside a file of any name compiles into the same undefined symbols
# as a plain one, and so does a window function's declaration written out by hand. (The reading
# of the sources, CheckNoWidgetHeaders.cmake, also finds what leaves no symbol behind: a declared
# type, an inline call, a header of a window library.)
#   LIBRARIES         the static libraries to check
#   MODULES           the shared libraries of the forbidden modules
#   WINDOW_LIBRARIES  our static libraries of windows
#   NM                the toolchain's nm
cmake_minimum_required(VERSION 3.25)

# The names each module defines, as a set: window_symbol_<name> is true for each.
foreach(module IN LISTS MODULES)
  execute_process(COMMAND ${NM} -P -D --defined-only ${module} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  # One name a line, without its version ("@@Qt_6") or the columns after it.
  string(REGEX REPLACE "[@ ][^\n]*" "" listing "${listing}")
  string(REPLACE "\n" ";" names "${listing}")
  if(NOT names)
    message(FATAL_ERROR "${module} defines no symbol")
  endif()
  foreach(name IN LISTS names)
    set(window_symbol_${name} TRUE)
  endforeach()
endforeach()
# ... and those our window libraries define (their objects' external names).
foreach(library IN LISTS WINDOW_LIBRARIES)
  execute_process(COMMAND ${NM} -P -g --defined-only ${library} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  # "name type value size" lines, and "object.o:" lines that head each object's.
  string(REGEX REPLACE "[ ][^\n]*" "" listing "${listing}")
  string(REPLACE "\n" ";" names "${listing}")
  foreach(name IN LISTS names)
    set(window_symbol_${name} TRUE)
  endforeach()
endforeach()

set(found)
foreach(library IN LISTS LIBRARIES)
  # "library[object]: name U ..." for each symbol an object needs from elsewhere; with -C, the same
  # lines demangled, in the same order, for the report.
  execute_process(COMMAND ${NM} -P -A -u ${library} OUTPUT_VARIABLE needed COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" lines "${needed}")
  set(index -1)
  set(hits)
  foreach(line IN LISTS lines)
    math(EXPR index "${index} + 1")
    if(line MATCHES ": ([^ @]+)[^ ]* U")
      if(window_symbol_${CMAKE_MATCH_1})
        list(APPEND hits ${index})
      endif()
    endif()
  endforeach()
  if(hits)
    execute_process(COMMAND ${NM} -P -A -u -C ${library} OUTPUT_VARIABLE demangled COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]+" readable "${demangled}")
    foreach(index IN LISTS hits)
      list(GET readable ${index} line)
      string(REGEX REPLACE " U( .*)?$" "" line "${line}")
      list(APPEND found "${line}")
    endforeach()
  endif()
endforeach()
if(found)
  list(JOIN found "\n" text)
  message(FATAL_ERROR "Libraries without windows use symbols of Qt Widgets, Qt Print Support or a window library:\n${text}")
endif()
list(LENGTH LIBRARIES count)
message(STATUS "${count} libraries without windows use no symbol of Qt Widgets, Qt Print Support or a window library")
