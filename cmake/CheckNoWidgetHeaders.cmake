# Run by CTest as a script: fails when a file of a library without windows includes a header
# of Qt Widgets or Qt Print Support, by name or by module path. Header-only files are read
# too, which compiling the libraries alone would miss.
#   FILES_LIST  a file naming one source file a line
#   MODULE_DIRS the include folders of the forbidden modules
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

file(STRINGS ${FILES_LIST} files)
set(found)
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*<")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^/>]+).*$" "\\1" name "${line}")
    if(name IN_LIST forbidden)
      list(APPEND found "${file}: ${line}")
    endif()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" text)
  message(FATAL_ERROR "Libraries without windows include headers of Qt Widgets:\n${text}")
endif()
list(LENGTH files count)
message(STATUS "${count} files of the libraries without windows include no header of Qt Widgets")
