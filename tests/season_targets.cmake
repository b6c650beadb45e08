# The season targets share their plays: each booking policy's set of runs is played once per
# test run, in one process that checks every target, and each target is still a test of its own
# that passes or fails by its name with the messages of its checks.
#
# MODE=register (included by CTest, with PROGRAM, RESULTS, CMAKE and SCRIPT set): lists the
#   program's season targets and adds the run that plays them (SeasonTargetsPlay, a fixture
#   setup) and a test per target that reads its verdict from the run's results.
# MODE=play (cmake -DMODE=play -DPROGRAM=<rules_tests> -DRESULTS=<json> -P season_targets.cmake):
#   the run. It fails only when the program ends without its results (a crash, a stuck call); a
#   target's failure is its own test's.
# MODE=verdict (cmake -DMODE=verdict -DRESULTS=<json> -DTEST=<name> -P season_targets.cmake):
#   the target's verdict, with the messages of its failed checks.
cmake_minimum_required(VERSION 3.21)

set(suite SeasonTargets)

if(MODE STREQUAL "register")
  if(NOT EXISTS "${PROGRAM}")
    add_test(${suite}_NOT_BUILT ${suite}_NOT_BUILT)
    return()
  endif()
  execute_process(COMMAND "${PROGRAM}" --gtest_list_tests "--gtest_filter=${suite}.*"
    OUTPUT_VARIABLE listed RESULT_VARIABLE rc TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} could not list the season targets (${rc}):\n${listed}")
  endif()
  string(REPLACE "\n" ";" listed "${listed}")
  add_test(${suite}Play "${CMAKE}" -DMODE=play "-DPROGRAM=${PROGRAM}" "-DRESULTS=${RESULTS}" -P "${SCRIPT}")
  # The longest of the rules tests: started first, so that the short ones fill the other workers.
  set_tests_properties(${suite}Play PROPERTIES FIXTURES_SETUP ${suite} TIMEOUT 300 COST 1000)
  foreach(line IN LISTS listed)
    if(line MATCHES "^  ([A-Za-z0-9_]+)")
      set(name "${suite}.${CMAKE_MATCH_1}")
      add_test(${name} "${CMAKE}" -DMODE=verdict "-DRESULTS=${RESULTS}" "-DTEST=${name}" -P "${SCRIPT}")
      set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${suite} TIMEOUT 60
        SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
    endif()
  endforeach()
  return()
endif()

if(MODE STREQUAL "play")
  # Results of an earlier run are never read as this one's.
  file(REMOVE "${RESULTS}")
  execute_process(COMMAND "${PROGRAM}" "--gtest_filter=${suite}.*" "--gtest_output=json:${RESULTS}"
    RESULT_VARIABLE rc)
  # gtest ends with 1 when a check failed: the targets' tests tell which.
  if(NOT (rc EQUAL 0 OR rc EQUAL 1) OR NOT EXISTS "${RESULTS}")
    message(FATAL_ERROR "the season targets' run ended without its results (${rc})")
  endif()
  return()
endif()

if(MODE STREQUAL "verdict")
  if(NOT EXISTS "${RESULTS}")
    message(FATAL_ERROR "no results of the season targets' run: ${RESULTS}")
  endif()
  file(READ "${RESULTS}" json)
  string(JSON suites LENGTH "${json}" testsuites)
  math(EXPR last "${suites} - 1")
  foreach(s RANGE ${last})
    string(JSON name GET "${json}" testsuites ${s} name)
    if(NOT name STREQUAL suite)
      continue()
    endif()
    string(JSON tests LENGTH "${json}" testsuites ${s} testsuite)
    math(EXPR lastTest "${tests} - 1")
    foreach(t RANGE ${lastTest})
      string(JSON name GET "${json}" testsuites ${s} testsuite ${t} name)
      if(NOT "${suite}.${name}" STREQUAL TEST)
        continue()
      endif()
      string(JSON result GET "${json}" testsuites ${s} testsuite ${t} result)
      string(JSON time GET "${json}" testsuites ${s} testsuite ${t} time)
      string(JSON failures ERROR_VARIABLE none LENGTH "${json}" testsuites ${s} testsuite ${t} failures)
      if(none)
        set(failures 0)
      endif()
      if(failures GREATER 0)
        math(EXPR lastFailure "${failures} - 1")
        foreach(f RANGE ${lastFailure})
          string(JSON text GET "${json}" testsuites ${s} testsuite ${t} failures ${f} failure)
          message("${text}\n")
        endforeach()
        message("[  FAILED  ] ${TEST} (${time} in the shared run)")
        message(FATAL_ERROR "${TEST} failed")
      endif()
      if(result STREQUAL "SKIPPED")
        message("[  SKIPPED ] ${TEST}")
      else()
        message("[       OK ] ${TEST} (${time} in the shared run)")
      endif()
      return()
    endforeach()
  endforeach()
  message(FATAL_ERROR "${TEST} is not among the results of the season targets' run")
endif()

message(FATAL_ERROR "MODE is register, play or verdict")
