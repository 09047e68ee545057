# Run as a script by the build and by CTest: fails when a file of a library without windows
# includes a header of Qt Widgets or Qt Print Support (by name or by module path, in brackets or
# quotes) or a header of one of our window libraries (a "ui/" folder), or names a window type in
# its code: a class of Qt Widgets or Qt Print Support, or a class or struct that a window
# library defines, forward declarations and pointers included (comments and string literals are
# not code). Header-only files are read too, and a header of ours that is found through the
# include path, like a declared but undefined class, links nothing, so neither compiling nor the
# link closure would notice. What no reading of the sources sees (an include through a macro, a
# file of another extension), the objects show: CheckNoWidgetSymbols.cmake.
#   FILES_LIST  a file naming one source file a line
#   MODULE_DIRS the include folders of the forbidden modules
#   SOURCE_DIR  the folder whose "ui/" folders hold the window libraries
cmake_minimum_required(VERSION 3.25)

set(forbidden)
foreach(dir IN LISTS MODULE_DIRS)
  get_filename_component(module ${dir} NAME)
  list(APPEND forbidden ${module})
  file(GLOB headers RELATIVE ${dir} ${dir}/Q*)
  list(FILTER headers EXCLUDE REGEX "\\.")
  list(APPEND forbidden ${headers})
endforeach()
if(NOT forbidden)
  message(FATAL_ERROR "No header of ${MODULE_DIRS} found")
endif()

# The window types, as sets: qt_window_<name> is true for each class of the modules, which
# are named nowhere else, and ui_window_<name> for each class or struct that a window library
# defines at namespace level (unindented: the code is formatted so). A model's function may
# share the name of a window class in another namespace (ColorRes), so the latter count only
# where a type is named: declared as a class or struct, or followed by *, & or >.
foreach(name IN LISTS forbidden)
  set(qt_window_${name} TRUE)
endforeach()
file(GLOB_RECURSE ui_headers ${SOURCE_DIR}/*.h)
list(FILTER ui_headers INCLUDE REGEX "/ui/[^/]*\\.h$")
if(NOT ui_headers)
  message(FATAL_ERROR "No header of a window library below ${SOURCE_DIR}")
endif()
foreach(header IN LISTS ui_headers)
  file(STRINGS ${header} definitions REGEX "^(class|struct) +[A-Za-z_][A-Za-z0-9_]*[^;]*$")
  foreach(line IN LISTS definitions)
    if(line MATCHES "^(class|struct) +([A-Za-z_][A-Za-z0-9_]*)")
      set(ui_window_${CMAKE_MATCH_2} TRUE)
    endif()
  endforeach()
endforeach()

set(identifier "[A-Za-z_][A-Za-z0-9_]*")

# The window types that `code` (a line without comments and literals) names, in `out`.
function(named_window_types code out)
  set(named)
  string(REGEX MATCHALL "${identifier}" tokens "${code}")
  foreach(token IN LISTS tokens)
    if(qt_window_${token})
      list(APPEND named ${token})
    endif()
  endforeach()
  string(REGEX MATCHALL "(class|struct) +${identifier}|${identifier} *[*&>]" uses "${code}")
  foreach(use IN LISTS uses)
    if(use MATCHES "^(class|struct) +(${identifier})")
      set(type ${CMAKE_MATCH_2})
    else()
      string(REGEX MATCH "^${identifier}" type "${use}")
    endif()
    if(ui_window_${type})
      list(APPEND named ${type})
    endif()
  endforeach()
  set(${out} ${named} PARENT_SCOPE)
endfunction()

# Reports in `out` the lines of `file` whose code names a window type, as "file:line: name".
# Comments, string and character literals and include lines are left out.
function(window_type_lines file out)
  file(READ ${file} content)
  # Only what a line's code may hold is kept, so that no character reads as a list separator.
  string(REGEX REPLACE "[^A-Za-z0-9_/*&<>:\"'\\\\# \n]" " " content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(found)
  set(number 0)
  set(in_comment FALSE)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    set(rest "${line}")
    set(code)
    while(NOT rest STREQUAL "")
      if(in_comment)
        string(FIND "${rest}" "*/" end)
        if(end LESS 0)
          break()
        endif()
        math(EXPR end "${end} + 2")
        string(SUBSTRING "${rest}" ${end} -1 rest)
        set(in_comment FALSE)
      elseif(rest MATCHES "^(([^\"'/]|/[^/*])*)(\"|'|//|/\\*)(.*)$")
        string(APPEND code " ${CMAKE_MATCH_1}")
        set(marker "${CMAKE_MATCH_3}")
        set(rest "${CMAKE_MATCH_4}")
        if(marker STREQUAL "//")
          break()
        elseif(marker STREQUAL "/*")
          set(in_comment TRUE)
        elseif(rest MATCHES "^(([^${marker}\\\\]|\\\\.)*)${marker}(.*)$")
          set(rest "${CMAKE_MATCH_3}")
        else()
          break()
        endif()
      else()
        string(APPEND code " ${rest}")
        break()
      endif()
    endwhile()
    if(code MATCHES "^[ \t]*#[ \t]*include")
      continue()
    endif()
    named_window_types("${code}" named)
    foreach(name IN LISTS named)
      list(APPEND found "${file}:${number}: ${name}")
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The number of the line of `content` that reads `text` (the first, should two).
function(line_number content text out)
  string(FIND "\n${content}" "\n${text}" at)
  string(SUBSTRING "${content}" 0 ${at} before)
  string(REGEX REPLACE "[^\n]" "" breaks "${before}")
  string(LENGTH "${breaks}" count)
  math(EXPR number "${count} + 1")
  set(${out} ${number} PARENT_SCOPE)
endfunction()

file(STRINGS ${FILES_LIST} files)
set(found)
foreach(file IN LISTS files)
  file(READ ${file} content)
  # A header of the modules by its name or its module path, in brackets or quotes, or one of a
  # window library.
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^/>\"]*).*$" "\\1" first "${line}")
    if(first IN_LIST forbidden OR line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"(ui/|[^\"]*/ui/)")
      line_number("${content}" "${line}" number)
      list(APPEND found "${file}:${number}: ${line}")
    endif()
  endforeach()
  # Most files name no window type anywhere, comments included: only those that do are read
  # line by line.
  named_window_types("${content}" named)
  if(named)
    window_type_lines(${file} lines)
    list(APPEND found ${lines})
  endif()
endforeach()
if(found)
  list(JOIN found "\n" text)
  message(FATAL_ERROR "Libraries without windows include headers of Qt Widgets or of a window library, "
                      "or name a window type:\n${text}")
endif()
list(LENGTH files count)
message(STATUS "${count} files of the libraries without windows include no header of Qt Widgets or of a "
               "window library and name no window type")
