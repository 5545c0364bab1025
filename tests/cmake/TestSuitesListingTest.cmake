# The suites read from GoogleTest's listing (cmake/SkeldaTestSuitesList.cmake): a suite missed
# here is a suite CTest never runs, and no test fails for it.
#
#   cmake -P tests/cmake/TestSuitesListingTest.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/SkeldaTestSuitesList.cmake)

set(failures 0)

# expect(<name> <listing> <suites, ;-separated>)
function(expect name listing expected)
  skelda_test_suites_of("${listing}" suites)
  if(NOT "${suites}" STREQUAL "${expected}")
    message(SEND_ERROR "${name}: read [${suites}], expected [${expected}]")
  endif()
endfunction()

expect("plain suites and their cases"
  "SortTest.\n  Numbers\n  Dates\nFilterTest.\n  Narrows\n"
  "SortTest;FilterTest")
expect("the line gtest_main prints first"
  "Running main() from ./googletest/src/gtest_main.cc\nSortTest.\n  Numbers\n"
  "SortTest")
expect("typed suites, each type its own suite"
  "Lists/0.  # TypeParam = int\n  Grows\nLists/1.  # TypeParam = std::string\n  Grows\n"
  "Lists/0;Lists/1")
expect("parameterised suites, values with dots and semicolons in their comments"
  "Formats/CellTest.\n  Reads/0  # GetParam() = \"1.5\"\n  Reads/1  # GetParam() = \"a;b. c\"\nNext.\n  One\n"
  "Formats/CellTest;Next")
expect("suites disabled as a whole are left out, disabled cases are GoogleTest's to skip"
  "DISABLED_Slow.\n  Runs\nFormats/DISABLED_Wide.\n  Runs/0\nQuick.\n  DISABLED_Case\n  Case\n"
  "Quick")
expect("an empty listing" "" "")
