# Run by CTest, through the include file skelda_add_test_suites writes: lists a GoogleTest
# program's suites and adds a test for each (cmake/SkeldaTestSuites.cmake).

# skelda_test_suites_of(<listing> <result>): the suites a program's --gtest_list_tests names, but
# for those disabled as a whole. A suite is a line of its own that ends in a dot, before an
# optional comment on its type parameter; its cases follow indented, their comments (a parameter's
# value) may hold anything.
function(skelda_test_suites_of listing result)
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite ${CMAKE_MATCH_1})
      if(NOT suite MATCHES "(^|/)DISABLED_")
        list(APPEND suites ${suite})
      endif()
    endif()
  endforeach()
  set(${result} ${suites} PARENT_SCOPE)
endfunction()

# skelda_register_test_suites(<program> <list file> <working folder> [<property> <value>...])
function(skelda_register_test_suites program list_file working_dir)
  set(properties ${ARGN})
  get_filename_component(name ${program} NAME)
  if(NOT EXISTS ${program})
    add_test("${name}.NotBuilt" ${program})
    return()
  endif()
  if(NOT EXISTS ${list_file} OR ${program} IS_NEWER_THAN ${list_file})
    execute_process(
      COMMAND ${program} --gtest_list_tests
      WORKING_DIRECTORY ${working_dir}
      OUTPUT_VARIABLE listing ERROR_VARIABLE listing
      RESULT_VARIABLE status TIMEOUT 60)
    if(NOT status EQUAL 0)
      # A program that cannot list its cases fails as a test of its own, its output in the log.
      add_test("${name}.ListTests" ${program} --gtest_list_tests)
      set_tests_properties("${name}.ListTests" PROPERTIES WORKING_DIRECTORY ${working_dir} ${properties})
      return()
    endif()
    skelda_test_suites_of("${listing}" suites)
    set(script "")
    foreach(suite IN LISTS suites)
      # Named after the program too: some suite names recur in programs of other folders.
      set(test ${name}.${suite})
      string(APPEND script "add_test([==[${test}]==] [==[${program}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${working_dir}]==]")
      foreach(item IN LISTS properties)
        string(APPEND script " [==[${item}]==]")
      endforeach()
      string(APPEND script ")\n")
    endforeach()
    file(WRITE ${list_file} "${script}")
  endif()
  include(${list_file})
endfunction()
