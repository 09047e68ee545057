# Run as a script by CTest: fails when a file of one of frame's folders includes a header of a
# folder above it. The folders form layers, each using only those below it:
#   session -> composition -> history, document -> state
# (history and document stand side by side and use neither each other). frame/ui, the windows,
# may use every folder.
#   ROOT the source tree
cmake_minimum_required(VERSION 3.25)

set(layer_state 0)
set(layer_document 1)
set(layer_history 1)
set(layer_composition 2)
set(layer_session 3)
set(folders state document history composition session)

set(found)
set(count 0)
foreach(folder IN LISTS folders)
  file(GLOB files ${ROOT}/src/frame/${folder}/*.h ${ROOT}/src/frame/${folder}/*.cpp)
  if(NOT files)
    message(FATAL_ERROR "src/frame/${folder} holds no file")
  endif()
  foreach(file IN LISTS files)
    math(EXPR count "${count} + 1")
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"frame/")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "\"frame/([a-z]+)/")
        list(APPEND found "${file}: ${line} (not in a folder of frame)")
      elseif(NOT CMAKE_MATCH_1 STREQUAL folder)
        set(used ${CMAKE_MATCH_1})
        if(NOT DEFINED layer_${used} OR NOT layer_${used} LESS layer_${folder})
          list(APPEND found "${file}: ${line}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
# A file straight in src/frame would belong to no layer.
file(GLOB loose ${ROOT}/src/frame/*.h ${ROOT}/src/frame/*.cpp)
foreach(file IN LISTS loose)
  list(APPEND found "${file}: in no folder of frame")
endforeach()
if(found)
  list(JOIN found "\n" text)
  message(FATAL_ERROR "frame's folders use a folder at or above their own layer:\n${text}")
endif()
message(STATUS "${count} files of frame's folders use only the folders below them")
