# The season targets share their plays: each set of runs is played once per test run, in a run of
# the program that checks the targets reading it, and each target is still a test of its own that
# passes or fails by its name with the messages of its checks.
#
# MODE=register (included by CTest, with PROGRAM, RESULTS, CMAKE and SCRIPT set): lists the
#   program's season targets and adds the runs that play them (SeasonTargetsPlay.<set>, fixture
#   setups) and a test per target that reads its verdict from its run's results.
# MODE=play (cmake -DMODE=play -DPROGRAM=<rules_tests> -DFILTER=<targets> -DRESULTS=<json> -P
#   season_targets.cmake): a run. It fails only when the program ends without its results (a
#   crash, a stuck call); a target's failure is its own test's.
# MODE=verdict (cmake -DMODE=verdict -DRESULTS=<json> -DTEST=<name> -P season_targets.cmake):
#   the target's verdict, with the messages of its failed checks.
cmake_minimum_required(VERSION 3.21)

set(suite SeasonTargets)

if(MODE STREQUAL "register")
  include("${CMAKE_CURRENT_LIST_DIR}/listed_tests.cmake")
  tb_listed_tests("${PROGRAM}" "${suite}.*" ${suite}_NOT_BUILT listed)
  # Each set of runs has a run of its own, and a target reads the set its name starts with: the
  # careless player's targets only his two years, the five-year targets only the sensible player's
  # five years; the others read the sensible and the middling player's two years (the middling
  # targets compare the two). No run plays more than two sets, which keeps each within the test
  # limit on a loaded machine; the five years' 99 runs on nine seeds (about three minutes of
  # processor time, three times the others together) have a longer limit.
  set(own_sets Careless FiveYears)
  set(timeout_FiveYears 600)
  set(plays "")
  foreach(line IN LISTS listed)
    if(line MATCHES "^  ([A-Za-z0-9_]+)")
      set(test "${CMAKE_MATCH_1}")
      set(play SensibleAndMiddling)
      foreach(own IN LISTS own_sets)
        if(test MATCHES "^${own}")
          set(play ${own})
        endif()
      endforeach()
      list(APPEND plays ${play})
      list(APPEND targets_${play} "${suite}.${test}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES plays)
  foreach(play IN LISTS plays)
    set(run ${suite}Play.${play})
    set(results "${RESULTS}_${play}.json")
    list(JOIN targets_${play} ":" filter)
    add_test(${run} "${CMAKE}" -DMODE=play "-DPROGRAM=${PROGRAM}" "-DFILTER=${filter}" "-DRESULTS=${results}" -P "${SCRIPT}")
    set(timeout 300)
    if(DEFINED timeout_${play})
      set(timeout ${timeout_${play}})
    endif()
    # The longest of the rules tests: started first, so that the short ones fill the other workers.
    set_tests_properties(${run} PROPERTIES FIXTURES_SETUP ${run} TIMEOUT ${timeout} COST 1000)
    foreach(name IN LISTS targets_${play})
      add_test(${name} "${CMAKE}" -DMODE=verdict "-DRESULTS=${results}" "-DTEST=${name}" -P "${SCRIPT}")
      set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${run} TIMEOUT 60
        SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
    endforeach()
  endforeach()
  return()
endif()

if(MODE STREQUAL "play")
  # Results of an earlier run are never read as this one's.
  file(REMOVE "${RESULTS}")
  execute_process(COMMAND "${PROGRAM}" "--gtest_filter=${FILTER}" "--gtest_output=json:${RESULTS}"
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
