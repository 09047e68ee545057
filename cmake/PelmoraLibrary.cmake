# Headers nearly every file of ours includes, compiled once per target: Qt's headers are
# heavy, and parsing them again in every file would dominate the build.
set(PELMORA_COMMON_HEADERS
    <algorithm> <array> <cstdint> <functional> <memory> <optional> <vector>
    <QByteArray> <QColor> <QImage> <QObject> <QPainter> <QString> <QStringList> <QVariant>)
# Added for the libraries of windows only.
set(PELMORA_WIDGET_HEADERS <QWidget>)

# The Qt modules a library without windows may not reach, however indirectly.
set(PELMORA_WIDGET_MODULES Qt6::Widgets Qt6::PrintSupport)

# The check that no object of a static library needs a symbol of those modules, which is run as
#   ${CMAKE_COMMAND} ${PELMORA_WIDGET_SYMBOLS_ARGS} -DLIBRARIES=<libraries> -P ${PELMORA_WIDGET_SYMBOLS_CHECK}
# with the libraries as one argument (generator expressions joined by $<SEMICOLON>).
set(PELMORA_WIDGET_SYMBOLS_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckNoWidgetSymbols.cmake)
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

# One static library per source folder: every .cpp below the folder belongs to it, except
# those below a sub-folder that is a library of its own (has its own CMakeLists.txt), so
# adding a file needs no change here. A library WITHOUT_WIDGETS is model, not window: the
# configuration stops when it links Qt Widgets however indirectly, its build stops when one of
# its objects needs a symbol of Qt Widgets or Print Support, and the test core_without_widgets
# reads its files for a header of Qt Widgets. A library ONE_FILE_EACH
# compiles each source alone whatever PELMORA_UNITY_BUILD says.
function(pelmora_library name)
  cmake_parse_arguments(ARG "WITHOUT_WIDGETS;ONE_FILE_EACH" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB_RECURSE nested LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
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
  set(sources ${all})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(ARG_WITHOUT_WIDGETS)
    set_property(GLOBAL APPEND PROPERTY PELMORA_CORE_FILES ${all})
  endif()
  if(sources)
    add_library(${name} STATIC ${all})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(ARG_WITHOUT_WIDGETS)
      pelmora_precompiled_header(${name} WITHOUT_WIDGETS)
      add_custom_command(TARGET ${name} POST_BUILD
                         COMMAND ${CMAKE_COMMAND} ${PELMORA_WIDGET_SYMBOLS_ARGS} -DLIBRARIES=$<TARGET_FILE:${name}>
                                 -P ${PELMORA_WIDGET_SYMBOLS_CHECK}
                         VERBATIM)
      set_property(GLOBAL APPEND PROPERTY PELMORA_CORE_LIBRARIES ${name})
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
  if(ARG_WITHOUT_WIDGETS)
    # Checked once every folder has added its links (a deferred call reads its arguments
    # when it runs, so the name is written into it now).
    cmake_language(EVAL CODE
      "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL pelmora_check_without_widgets [[${name}]])")
  endif()
endfunction()

function(pelmora_check_without_widgets name)
  pelmora_link_closure(${name} closure)
  foreach(module IN LISTS PELMORA_WIDGET_MODULES)
    if(module IN_LIST closure)
      message(FATAL_ERROR "${name} is a library without windows but links ${module}")
    endif()
  endforeach()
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
