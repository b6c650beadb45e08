# The tests a test program lists, for the scripts that register tests under CTest from that list
# (suite_batches.cmake, season_targets.cmake). A macro, so that a program not built yet ends the
# including script: one failing test named `missing` stands in for what it would have registered.
# `out` becomes the listing, a line an item.
macro(tb_listed_tests program filter missing out)
  if(NOT EXISTS "${program}")
    add_test(${missing} ${missing})
    return()
  endif()
  execute_process(COMMAND "${program}" --gtest_list_tests "--gtest_filter=${filter}"
    OUTPUT_VARIABLE ${out} RESULT_VARIABLE tb_listed_rc TIMEOUT 60)
  if(NOT tb_listed_rc EQUAL 0)
    message(FATAL_ERROR "${program} could not list its tests (${tb_listed_rc}):\n${${out}}")
  endif()
  string(REPLACE "\n" ";" ${out} "${${out}}")
endmacro()
