# Headers nearly every file of ours includes, compiled once per target: Qt's headers are
# heavy, and parsing them again in every file would dominate the build.
set(PELMORA_COMMON_HEADERS
    <algorithm> <array> <cstdint> <functional> <memory> <optional> <vector>
    <QByteArray> <QColor> <QImage> <QObject> <QPainter> <QString> <QStringList> <QVariant> <QWidget>)

# One static library per source folder: every .cpp below the folder belongs to it,
# so adding a file needs no change here.
function(pelmora_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(sources ${all})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${all})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_precompile_headers(${name} PRIVATE ${PELMORA_COMMON_HEADERS})
  else()
    # A folder whose code has not been written yet still takes part in the link graph.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# A GoogleTest program made of every .cpp in the calling folder, run through CTest
# on Qt's offscreen platform so no test ever needs a display.
function(pelmora_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} pelmora_testmain GTest::gtest GTest::gmock)
  target_precompile_headers(${name} PRIVATE ${PELMORA_COMMON_HEADERS} <gtest/gtest.h>)
  # Tests are listed when CTest runs, not after every link.
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()
