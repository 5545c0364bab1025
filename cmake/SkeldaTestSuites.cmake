# skelda_add_test_suites(<target> [WORKING_DIRECTORY <dir>] [PROPERTIES <property> <value>...])
#
# Registers a GoogleTest program with CTest as one test per test suite, <program>.<suite>, each
# running the suite's cases in one process (--gtest_filter=<suite>.*). Starting a test program
# costs more than most of its cases do, so a process per case spent most of the test time
# starting programs; a suite still names where a failure is, and GoogleTest's output the case.
#
# The suites are listed when CTest starts, from the program as built (as gtest_discover_tests'
# PRE_TEST mode does), and listed again only after the program changed. `ctest -R <suite>` runs
# the suite (`ctest -R <program>` all of the program); one case runs from the program itself:
# `<program> --gtest_filter=<suite>.<case>`.

set(_SKELDA_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/SkeldaTestSuitesList.cmake)

function(skelda_add_test_suites target)
  cmake_parse_arguments(ARG "" "WORKING_DIRECTORY" "PROPERTIES" ${ARGN})
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(properties)
  foreach(item IN LISTS ARG_PROPERTIES)
    string(APPEND properties " [==[${item}]==]")
  endforeach()
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"include([==[${_SKELDA_SUITES_SCRIPT}]==])
skelda_register_test_suites([==[$<TARGET_FILE:${target}>]==]
  [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake]==]
  [==[${ARG_WORKING_DIRECTORY}]==]${properties})
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
