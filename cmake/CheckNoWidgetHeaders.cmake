# Run as a script by the build and by CTest: fails when a file of a library without windows
# includes a header of Qt Widgets or Qt Print Support (by name or by module path) or a header
# of one of our window libraries (a "ui/" folder). Header-only files are read too, and a
# header of ours that is found through the include path links nothing, so neither compiling
# nor the link closure would notice.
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
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^/>]+)")
      if(CMAKE_MATCH_1 IN_LIST forbidden)
        list(APPEND found "${file}: ${line}")
      endif()
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"(ui/|[^\"]*/ui/)")
      list(APPEND found "${file}: ${line}")
    endif()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" text)
  message(FATAL_ERROR "Libraries without windows include headers of Qt Widgets or of a window library:\n${text}")
endif()
list(LENGTH files count)
message(STATUS "${count} files of the libraries without windows include no header of Qt Widgets or of a window library")
