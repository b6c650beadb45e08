# Reading source for the checks over the source tree (model_writes.cmake, figure_writes.cmake): a
# file as its lines and its statements, a line as code, the shapes of C++ both checks look for, and
# a finding named by its line.

# The shapes both checks read (a CMake expression holds at most nine groups: `type` takes three,
# `args` and `assign` one each): a name; a type as a declaration writes it; a call's arguments,
# with calls among them; an assignment or a change in place; the members that change a string or
# a container.
set(id "[A-Za-z_][A-Za-z0-9_]*")
set(type "[A-Za-z_][A-Za-z0-9_:]*(<[^@=]*>)?([ \t]+[A-Za-z_][A-Za-z0-9_:]*(<[^@=]*>)?)*")
set(args "([^()@]|\\([^()@]*\\))*")
set(assign "[ \t]*([-+*/%&|^]?=[^=]|<<=|>>=|\\+\\+|--)")
set(changers "push_back|emplace_back|emplace|push_front|emplace_front|pop_back|pop_front|insert|erase|clear|resize|assign|swap|append|replace|fill|Append")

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
  # A macro's line ends in a backslash, which would join it to the next element of a list.
  string(REGEX REPLACE "[ \t]*\\\\+$" "" code "${code}")
  set(${out} "${code}" PARENT_SCOPE)
endfunction()

# A finding added to the list named `list_name` as "file:line: says: the line as written", named by the
# line where `hit` starts in a statement joined from lines (`offsets`: where each line's code
# starts in `text`; `numbers`: their line numbers; `lines`: the file's).
function(add_finding list_name file lines numbers offsets text hit says)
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
  set(added "${${list_name}}")
  list(APPEND added "${file}:${number}: ${says}: ${shown}")
  set(${list_name} "${added}" PARENT_SCOPE)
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

# A file's code statement by statement (a statement: the lines up to one that ends in `;`, `{` or
# `}`), in lists named after `out`, an element a statement: `<out>_lines`, the file's lines as
# read_lines gives them; `<out>_depths` and `<out>_afters`, the block depth each statement starts
# at and the one after it; `<out>_numbers`, its lines' numbers joined by commas; `<out>_codes`, its
# lines' code joined by backticks (a line's code holds none, nor a `;`). A check walks them with
# `foreach(depth after numbers parts IN ZIP_LISTS ...)`, splitting the last two at their marks.
function(read_statements path out)
  read_lines("${path}" lines)
  set(depths "")
  set(afters "")
  set(all_numbers "")
  set(all_codes "")
  set(depth 0)
  set(in_comment OFF)
  set(numbers "")
  set(codes "")
  set(joined "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    code_of_line("${line}" in_comment code)
    if(code STREQUAL "")
      continue()
    endif()
    list(APPEND numbers ${number})
    list(APPEND codes "${code}")
    string(APPEND joined "${code} ")
    if(NOT code MATCHES "[@{}]$")
      continue()
    endif()
    depth_after("${joined}" ${depth} after)
    list(APPEND depths ${depth})
    list(APPEND afters ${after})
    list(JOIN numbers "," numbers)
    list(APPEND all_numbers "${numbers}")
    list(JOIN codes "`" codes)
    list(APPEND all_codes "${codes}")
    set(depth ${after})
    set(numbers "")
    set(codes "")
    set(joined "")
  endforeach()
  set(${out}_lines "${lines}" PARENT_SCOPE)
  set(${out}_depths "${depths}" PARENT_SCOPE)
  set(${out}_afters "${afters}" PARENT_SCOPE)
  set(${out}_numbers "${all_numbers}" PARENT_SCOPE)
  set(${out}_codes "${all_codes}" PARENT_SCOPE)
endfunction()

# Lines' code joined into one text, a blank after each, and where each starts in it (for
# add_finding).
function(join_parts parts text_out offsets_out)
  set(text "")
  set(offsets "")
  foreach(part IN LISTS parts)
    string(LENGTH "${text}" offset)
    list(APPEND offsets ${offset})
    string(APPEND text "${part} ")
  endforeach()
  set(${text_out} "${text}" PARENT_SCOPE)
  set(${offsets_out} "${offsets}" PARENT_SCOPE)
endfunction()
