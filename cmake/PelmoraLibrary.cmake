# Headers nearly every file of ours includes, compiled once per target: Qt's headers are
# heavy, and parsing them again in every file would dominate the build.
set(PELMORA_COMMON_HEADERS
    <algorithm> <array> <cstdint> <functional> <memory> <optional> <vector>
    <QByteArray> <QColor> <QImage> <QObject> <QPainter> <QString> <QStringList> <QVariant>)
# Added for the libraries of windows only.
set(PELMORA_WIDGET_HEADERS <QWidget>)

# The Qt modules a library without windows may not reach, however indirectly.
set(PELMORA_WIDGET_MODULES Qt6::Widgets Qt6::PrintSupport)

# The check that no object of a static library needs a symbol of those modules or of our window
# libraries, which is run as
#   ${CMAKE_COMMAND} ${PELMORA_WIDGET_SYMBOLS_ARGS} -DLIBRARIES=<libraries>
#                    -DWINDOW_LIBRARIES=<window libraries> -P ${PELMORA_WIDGET_SYMBOLS_CHECK}
# with each list as one argument (generator expressions joined by $<SEMICOLON>).
set(PELMORA_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(PELMORA_WIDGET_SYMBOLS_CHECK ${PELMORA_CMAKE_DIR}/CheckNoWidgetSymbols.cmake)
list(TRANSFORM PELMORA_WIDGET_MODULES REPLACE "^(.+)$" "$<TARGET_FILE:\\1>" OUTPUT_VARIABLE pelmora_widget_module_files)
list(JOIN pelmora_widget_module_files "$<SEMICOLON>" pelmora_widget_module_files)
set(PELMORA_WIDGET_SYMBOLS_ARGS -DNM=${CMAKE_NM} "-DMODULES=${pelmora_widget_module_files}")

# Every target `target` links, directly or through the targets it links.
function(pelmora_link_closure target out)
  set(seen)
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    if(NOT TARGET ${current} OR current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      list(APPEND pending ${link})
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# `target` takes the precompiled header of its kind, the model's (WITHOUT_WIDGETS) or the windows'.
# The first target of each kind compiles it and the others reuse it: the headers and the flags
# are the same, and each header of its own would cost a compile of Qt's headers and 100 MB or more.
function(pelmora_precompiled_header target)
  cmake_parse_arguments(ARG "WITHOUT_WIDGETS" "" "" ${ARGN})
  set(headers ${PELMORA_COMMON_HEADERS})
  if(ARG_WITHOUT_WIDGETS)
    set(kind PELMORA_PCH_WITHOUT_WIDGETS)
  else()
    set(kind PELMORA_PCH_WITH_WIDGETS)
    list(APPEND headers ${PELMORA_WIDGET_HEADERS})
  endif()
  get_property(owner GLOBAL PROPERTY ${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${headers})
    set_property(GLOBAL PROPERTY ${kind} ${target})
  endif()
endfunction()

# Where PELMORA_UNITY_BUILD is on, `target` compiles its sources eight to a file: Qt's headers
# (and GoogleTest's) are then read once for eight files, not for each. With ALONE_IF_DIRECTIVE, a
# file with a using-directive compiles alone, so that the directive cannot reach the files after
# it and change what their names mean (the programs' code; a test program's is checked by its run).
function(pelmora_unity target)
  cmake_parse_arguments(ARG "ALONE_IF_DIRECTIVE" "" "" ${ARGN})
  if(NOT PELMORA_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(ARG_ALONE_IF_DIRECTIVE AND source MATCHES "\\.cpp$")
      file(STRINGS ${source} directives REGEX "^ *using namespace ")
      if(directives)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endif()
  endforeach()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # gcc takes a type in a file's unnamed namespace for a header's once the file is included into
    # a larger one, and warns of each class derived from it (every test of a fixture).
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Whether the libraries made in folder `dir` are model, in `out`: every one of ours (below src/ and
# tools/) is, but those of a ui/ folder and of the programs' mains (src/apps/), which are windows. Where a library lives decides it, so a new one is held to the model's rules without
# anyone naming it.
function(pelmora_is_model_folder dir out)
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${dir})
  set(model FALSE)
  if("${path}/" MATCHES "^(src|tools)/" AND NOT "/${path}/" MATCHES "/ui/" AND NOT "${path}/" MATCHES "^src/apps/")
    set(model TRUE)
  endif()
  set(${out} ${model} PARENT_SCOPE)
endfunction()

# The C++ files of folder `dir`, in `out`: every .cpp and .h below it, except those below a
# sub-folder that is a library of its own (has its own CMakeLists.txt).
function(pelmora_folder_files dir out)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  file(GLOB_RECURSE nested LIST_DIRECTORIES false CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  foreach(list_file IN LISTS nested)
    get_filename_component(sub ${list_file} DIRECTORY)
    set(kept)
    foreach(file IN LISTS all)
      string(FIND "${file}" "${sub}/" at)
      if(NOT at EQUAL 0)
        list(APPEND kept ${file})
      endif()
    endforeach()
    set(all ${kept})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# One static library per source folder: every .cpp below the folder belongs to it, except
# those below a sub-folder that is a library of its own (has its own CMakeLists.txt), so
# adding a file needs no change here. Whether it is model or window follows from the folder
# (pelmora_is_model_folder; pelmora_model_checks holds the model to its rules). A library
# ONE_FILE_EACH compiles each source alone whatever PELMORA_UNITY_BUILD says.
function(pelmora_library name)
  cmake_parse_arguments(ARG "ONE_FILE_EACH" "" "DEPS" ${ARGN})
  pelmora_folder_files(${CMAKE_CURRENT_SOURCE_DIR} all)
  set(sources ${all})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${all})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    pelmora_is_model_folder(${CMAKE_CURRENT_SOURCE_DIR} model)
    if(model)
      pelmora_precompiled_header(${name} WITHOUT_WIDGETS)
    else()
      pelmora_precompiled_header(${name})
    endif()
    if(NOT ARG_ONE_FILE_EACH)
      pelmora_unity(${name} ALONE_IF_DIRECTIVE)
    endif()
  else()
    # A folder whose code has not been written yet still takes part in the link graph.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Our libraries, in `model_out` and `window_out` as pelmora_is_model_folder tells them apart: every
# library made in a folder below src/ and tools/, however it was made.
function(pelmora_our_libraries model_out window_out)
  set(model_libraries)
  set(window_libraries)
  set(pending ${PROJECT_SOURCE_DIR})
  while(pending)
    list(POP_FRONT pending dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${dir})
    if(NOT "${path}/" MATCHES "^(src|tools)/")
      continue()
    endif()
    pelmora_is_model_folder(${dir} model)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "_LIBRARY$")
        continue()
      elseif(model)
        list(APPEND model_libraries ${target})
      else()
        list(APPEND window_libraries ${target})
      endif()
    endforeach()
  endwhile()
  set(${model_out} ${model_libraries} PARENT_SCOPE)
  set(${window_out} ${window_libraries} PARENT_SCOPE)
endfunction()

# Of `libraries`, those that build a file (not interface or object libraries), and their files as
# generator expressions.
function(pelmora_built_files libraries built_out files_out)
  set(built)
  set(files)
  foreach(library IN LISTS libraries)
    get_target_property(type ${library} TYPE)
    if(type MATCHES "^(STATIC|SHARED|MODULE)_LIBRARY$")
      list(APPEND built ${library})
      list(APPEND files "$<TARGET_FILE:${library}>")
    endif()
  endforeach()
  set(${built_out} ${built} PARENT_SCOPE)
  set(${files_out} ${files} PARENT_SCOPE)
endfunction()

# Holds every model library to the rules, once all folders have made their targets: configuring
# stops when one links Qt Widgets or Print Support however indirectly; the build stops (target
# core_without_widgets_check) when a file of its folder includes a header of either or of a window
# library, or names a window type, and (target core_without_widget_symbols_check) when one of its
# objects needs a symbol that either module or one of our window libraries defines. Sets, for the
# tests, PELMORA_CHECK_WITHOUT_WIDGETS and PELMORA_CHECK_WITHOUT_WIDGET_SYMBOLS (the commands of the
# two checks) and PELMORA_WIDGET_DIRS_ARGUMENT (the modules' include folders, as one argument).
function(pelmora_model_checks)
  pelmora_our_libraries(model_libraries window_libraries)
  set(offending)
  set(files)
  foreach(library IN LISTS model_libraries)
    pelmora_link_closure(${library} closure)
    foreach(module IN LISTS PELMORA_WIDGET_MODULES)
      if(module IN_LIST closure)
        list(APPEND offending "${library} links ${module}")
      endif()
    endforeach()
    get_target_property(dir ${library} SOURCE_DIR)
    pelmora_folder_files(${dir} folder_files)
    list(APPEND files ${folder_files})
  endforeach()
  pelmora_built_files("${model_libraries}" built model_files)
  if(offending)
    list(JOIN offending "\n  " text)
    message(FATAL_ERROR "Libraries without windows link a window module:\n  ${text}")
  endif()

  # The headers and window types named in the files.
  list(REMOVE_DUPLICATES files)
  list(JOIN files "\n" files_text)
  set(files_list ${CMAKE_BINARY_DIR}/core_files.txt)
  file(CONFIGURE OUTPUT ${files_list} CONTENT "${files_text}\n")
  set(widget_dirs)
  foreach(module Widgets PrintSupport)
    get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    list(FILTER dirs INCLUDE REGEX "/Qt${module}$")
    list(APPEND widget_dirs ${dirs})
  endforeach()
  # One argument, however many folders: the commands below would split a plain list.
  string(REPLACE ";" "$<SEMICOLON>" widget_dirs_argument "${widget_dirs}")
  set(check_headers
      ${CMAKE_COMMAND} -DFILES_LIST=${files_list} -DMODULE_DIRS=${widget_dirs_argument}
      -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src -P ${PELMORA_CMAKE_DIR}/CheckNoWidgetHeaders.cmake)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/core_without_widgets.stamp
    COMMAND ${check_headers}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/core_without_widgets.stamp
    DEPENDS ${files} ${files_list} ${PELMORA_CMAKE_DIR}/CheckNoWidgetHeaders.cmake
    COMMENT "Checking that the libraries without windows include no window header"
    VERBATIM)
  add_custom_target(core_without_widgets_check ALL DEPENDS ${CMAKE_BINARY_DIR}/core_without_widgets.stamp)

  # The symbols their objects need, once every library is built: a window library is built after
  # the model it uses.
  pelmora_built_files("${window_libraries}" built_windows window_files)
  list(APPEND built ${built_windows})
  list(JOIN model_files "$<SEMICOLON>" model_files_argument)
  list(JOIN window_files "$<SEMICOLON>" window_files_argument)
  set(check_symbols
      ${CMAKE_COMMAND} ${PELMORA_WIDGET_SYMBOLS_ARGS} -DLIBRARIES=${model_files_argument}
      -DWINDOW_LIBRARIES=${window_files_argument} -P ${PELMORA_WIDGET_SYMBOLS_CHECK})
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/core_without_widget_symbols.stamp
    COMMAND ${check_symbols}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/core_without_widget_symbols.stamp
    DEPENDS ${built} ${PELMORA_WIDGET_SYMBOLS_CHECK}
    COMMENT "Checking that the libraries without windows need no symbol of a window library"
    VERBATIM)
  add_custom_target(core_without_widget_symbols_check ALL
                    DEPENDS ${CMAKE_BINARY_DIR}/core_without_widget_symbols.stamp)

  set(PELMORA_CHECK_WITHOUT_WIDGETS ${check_headers} PARENT_SCOPE)
  set(PELMORA_CHECK_WITHOUT_WIDGET_SYMBOLS ${check_symbols} PARENT_SCOPE)
  set(PELMORA_WIDGET_DIRS_ARGUMENT ${widget_dirs_argument} PARENT_SCOPE)
endfunction()

# A GoogleTest program made of every .cpp in the calling folder, run through CTest
# on Qt's offscreen platform so no test ever needs a display. CTest runs the whole program
# as one test: one process per case would start Qt and load the fonts for every case. CTest
# shows the program's output when it fails: each case's "[ RUN ]" line (so a crash names
# its case too), the failures and GoogleTest's list of failed cases at the end.
function(pelmora_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} pelmora_testmain GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM pelmora_testmain)
  # A program of the model's tests (or of what is above it) holds the test support library whole.
  foreach(dep IN LISTS ARG_DEPS)
    pelmora_link_closure(${dep} closure)
    if(frame IN_LIST closure)
      target_link_libraries(${name} PRIVATE pelmora_test_support)
      break()
    endif()
  endforeach()
  # No test declares a QObject of its own, so moc has nothing to do for them.
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  pelmora_unity(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS unit)
endfunction()
