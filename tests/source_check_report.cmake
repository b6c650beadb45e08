# The end of a check over the source tree (include_rules.cmake, model_writes.cmake,
# figure_writes.cmake): it fails when it read no file (a wrong path would otherwise hold every
# rule), or with every finding on a line of its own under `heading`; otherwise it says `passed`.
function(report_source_check read none_read findings heading passed)
  if(read EQUAL 0)
    message(FATAL_ERROR "${none_read}")
  endif()
  if(findings)
    list(JOIN findings "\n  " text)
    message(FATAL_ERROR "${heading}:\n  ${text}")
  endif()
  message(STATUS "${passed}")
endfunction()
