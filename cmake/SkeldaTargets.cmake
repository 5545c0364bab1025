include(SkeldaTestSuites)
include(SkeldaInstall)
include(SkeldaTargetWalk)

# skelda_add_library(<target> [DEPS <libs>...])
# One static library from the sources of the calling folder; installed when a component of the
# package links it (cmake/SkeldaInstall.cmake).
function(skelda_add_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  # The headers are C++20: whatever links the library, the tree's programs or a project that
  # found the package and sets no standard of its own, compiles them as C++20 at least.
  target_compile_features(${target} PUBLIC cxx_std_20)
  skelda_install_library(${target})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# skelda_add_test(<target> [QT] [DEPS <libs>...])
# One test program from the sources of the calling folder, its suites registered with CTest.
# QT gives the program the headless application main of platform/testing; without it the
# program runs on plain GoogleTest (for code that must stay free of Qt).
function(skelda_add_test target)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${target} ${sources})
  # The test code itself is optimised for debugging: at -O2 its long test bodies and tables of
  # cases took twice as long to compile, for no speed a test needs; the code under test keeps -O2.
  target_compile_options(${target} PRIVATE -Og)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gmock)
  if(ARG_QT)
    target_link_libraries(${target} PRIVATE skelda_platform_testing_main)
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  skelda_add_test_suites(${target} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# skelda_add_subdirectories(<dir>...)
# Adds those of the named folders that hold a CMakeLists.txt, in the order given.
function(skelda_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# skelda_position_independent_code()
# Called once every target is declared: every library and program of the tree compiles as
# position-independent code. A shared library (a plugin) can then take the installed static
# libraries in, and one precompiled header serves every target of a family. What links Qt is so
# already, by Qt's own compile options; the rest is made so here, which leaves the others'
# command lines as they were.
function(skelda_position_independent_code)
  _skelda_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    _skelda_links_qt(${target} links_qt)
    if(NOT links_qt)
      set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
  endforeach()
endfunction()
