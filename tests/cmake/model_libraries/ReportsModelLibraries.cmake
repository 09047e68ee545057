# Makes a small project laid out as ours, with a new model library that nobody marked
# (src/stamping), a window library beside it (src/stamping/ui), a program (src/apps/stamper) and a
# tool's library made by plain add_library (tools/generator), and fails unless the model's rules
# find the two model libraries, and only them: with their links to the window modules, configuring
# stops naming both; without, the header check names their files that include a window header.
#   SOURCE_DIR  the repository (its cmake/ folder)
#   FOLDER      where to make the project and its build (emptied first)
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${FOLDER})
set(project ${FOLDER}/project)
file(WRITE ${project}/CMakeLists.txt [[
cmake_minimum_required(VERSION 3.25)
project(ModelLibrariesFixture LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport)
include(${PELMORA_SOURCE}/cmake/PelmoraLibrary.cmake)
add_subdirectory(src/stamping)
add_subdirectory(src/stamping/ui)
add_subdirectory(src/apps/stamper)
add_subdirectory(tools/generator)
pelmora_model_checks()
]])
# The model libraries reach the window modules only when the links are planted; their files
# include a window header either way.
file(WRITE ${project}/src/stamping/CMakeLists.txt [[
set(links Qt6::Gui)
if(PLANT_LINKS)
  set(links Qt6::Widgets)
endif()
pelmora_library(stamping DEPS ${links})
]])
file(WRITE ${project}/src/stamping/Stamping.cpp "#include <QWidget>\nvoid Stamp() { QWidget window; }\n")
file(WRITE ${project}/src/stamping/ui/CMakeLists.txt "pelmora_library(stamping_ui DEPS stamping Qt6::Widgets)\n")
file(WRITE ${project}/src/stamping/ui/StampWindow.h "#pragma once\nclass StampWindow;\n")
file(WRITE ${project}/src/stamping/ui/StampWindow.cpp "#include <QWidget>\nvoid ShowStamp() { QWidget window; }\n")
file(WRITE ${project}/src/apps/stamper/CMakeLists.txt
     "add_executable(stamper main.cpp)\ntarget_link_libraries(stamper PRIVATE stamping_ui)\n")
file(WRITE ${project}/src/apps/stamper/main.cpp "#include <QApplication>\nint main() {}\n")
file(WRITE ${project}/tools/generator/CMakeLists.txt [[
add_library(generator_core STATIC Generator.cpp)
target_link_libraries(generator_core PUBLIC Qt6::Gui)
if(PLANT_LINKS)
  target_link_libraries(generator_core PUBLIC stamping_ui)
endif()
]])
file(WRITE ${project}/tools/generator/Generator.cpp "#include <QPrinter>\nvoid Generate() {}\n")

# Both configurings in one build folder: the second finds the compiler and Qt in its cache.
function(configure plant out_failed out_report)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${FOLDER}/build -G Ninja
                          -DPELMORA_SOURCE=${SOURCE_DIR} -DPLANT_LINKS=${plant}
                  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE report)
  set(${out_failed} ${failed} PARENT_SCOPE)
  set(${out_report} "${output}${report}" PARENT_SCOPE)
endfunction()

configure(ON failed report)
if(NOT failed)
  message(FATAL_ERROR "Configuring passed the model libraries' links to Qt Widgets:\n${report}")
endif()
string(REGEX MATCHALL "[a-z_]+ links Qt6::Widgets" reported "${report}")
list(SORT reported)
if(NOT reported STREQUAL "generator_core links Qt6::Widgets;stamping links Qt6::Widgets")
  message(FATAL_ERROR "Expected generator_core and stamping to be named, but configuring reported\n  ${reported}\n${report}")
endif()

configure(OFF failed report)
if(failed)
  message(FATAL_ERROR "Configuring failed without the planted links:\n${report}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${FOLDER}/build --target core_without_widgets_check
                RESULT_VARIABLE failed OUTPUT_VARIABLE report ERROR_VARIABLE errors)
if(NOT failed)
  message(FATAL_ERROR "The header check passed the model libraries' window headers:\n${report}${errors}")
endif()
string(REGEX MATCHALL "[a-z/]+/[A-Za-z]+\\.cpp:[0-9]+:" reported "${report}${errors}")
list(TRANSFORM reported REPLACE "^.*/((src|tools)/[a-z/]+/[A-Za-z]+\\.cpp):[0-9]+:$" "\\1")
list(REMOVE_DUPLICATES reported)
list(SORT reported)
if(NOT reported STREQUAL "src/stamping/Stamping.cpp;tools/generator/Generator.cpp")
  message(FATAL_ERROR "Expected the model libraries' files to be named, but the header check reported\n  ${reported}\n${report}${errors}")
endif()
message(STATUS "The model's rules find both model libraries by where they live, and no other")
