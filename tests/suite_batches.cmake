# Under the sanitizers the rules tests run a suite to a process: the sanitized program takes about
# half a second to start, and a thousand short tests spent more on starting than on testing. A
# suite's test fails under its own name with the output of its failed tests; the default build
# still starts the program once per test, in a random order, so no test can come to rely on
# another's state.
#
# Included by CTest with PROGRAM (the test program) and EXCLUDE (a gtest filter of the tests
# registered otherwise) set.
include("${CMAKE_CURRENT_LIST_DIR}/listed_tests.cmake")
tb_listed_tests("${PROGRAM}" "-${EXCLUDE}" rules_tests_NOT_BUILT listed)
foreach(line IN LISTS listed)
  # A suite's line: its name and a dot at the start, perhaps a comment on its type after it.
  if(line MATCHES "^([^ #]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${suite}.*" "${PROGRAM}" "--gtest_filter=${suite}.*:-${EXCLUDE}")
    set_tests_properties("${suite}.*" PROPERTIES TIMEOUT 300)
  endif()
endforeach()
