# Reading source lines for the checks over the source tree (model_writes.cmake,
# figure_writes.cmake): a file as a list of lines, a line as code, and a finding placed on its line.

# A source file's text as a CMake list of its lines, with what a list would split or join taken
# out of the way: `;` reads as `@` and the brackets as their digraphs `<:` and `:>` (C++ spells
# neither `@` nor those digraphs in code).
function(read_lines path out)
  file(READ "${path}" text)
  string(REPLACE ";" "@" text "${text}")
  string(REPLACE "[" "<:" text "${text}")
  string(REPLACE "]" ":>" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A line as code: comments and string and character literals blanked, a preprocessor line empty,
# stripped. A block comment is followed across lines through the variable `comment` names (ON
# inside one).
function(code_of_line line comment out)
  set(code "${line}")
  if(${comment})
    string(FIND "${code}" "*/" close)
    if(close LESS 0)
      set(${out} "" PARENT_SCOPE)
      return()
    endif()
    math(EXPR close "${close} + 2")
    string(SUBSTRING "${code}" ${close} -1 code)
    set(${comment} OFF PARENT_SCOPE)
  endif()
  if(code MATCHES "^[ \t]*#")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" code "${code}")
  string(REGEX REPLACE "'([^'\\\\]|\\\\.)'" "' '" code "${code}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " code "${code}")
  string(REGEX REPLACE "//.*$" "" code "${code}")
  string(FIND "${code}" "/*" open)
  if(open GREATER_EQUAL 0)
    string(SUBSTRING "${code}" 0 ${open} code)
    set(${comment} ON PARENT_SCOPE)
  endif()
  string(STRIP "${code}" code)
  set(${out} "${code}" PARENT_SCOPE)
endfunction()

# Where `hit` starts in a statement joined from lines (`offsets`: where each line's code starts in
# `text`; `numbers`: their line numbers): that line's number, and the line as written, to show.
function(finding_line lines numbers offsets text hit number_out shown_out)
  string(FIND "${text}" "${hit}" at)
  set(index 0)
  set(k 0)
  foreach(offset IN LISTS offsets)
    if(offset GREATER at)
      break()
    endif()
    set(index ${k})
    math(EXPR k "${k} + 1")
  endforeach()
  list(GET numbers ${index} number)
  math(EXPR k "${number} - 1")
  list(GET lines ${k} shown)
  string(STRIP "${shown}" shown)
  string(REPLACE "<:" "[" shown "${shown}")
  string(REPLACE ":>" "]" shown "${shown}")
  # A semicolon would split the list of findings.
  string(REGEX REPLACE "@$" "" shown "${shown}")
  string(REPLACE "@" " " shown "${shown}")
  set(${number_out} ${number} PARENT_SCOPE)
  set(${shown_out} "${shown}" PARENT_SCOPE)
endfunction()

# The block depth after a statement: `depth` plus the braces it opens less those it closes.
function(depth_after statement depth out)
  string(REGEX REPLACE "[^{]" "" opens "${statement}")
  string(REGEX REPLACE "[^}]" "" closes "${statement}")
  string(LENGTH "${opens}" o)
  string(LENGTH "${closes}" c)
  math(EXPR depth "${depth} + ${o} - ${c}")
  set(${out} ${depth} PARENT_SCOPE)
endfunction()
