# Screen models write nothing of the game, run by CTest (cmake -DSRC_DIR=<src> -P model_writes.cmake;
# a relative <src> is taken from the folder it runs in). A model holds what its screen shows and
# calls the rules; every write to the game (its tables, the balance and the date, the show state)
# goes through a rule (a check, then the change, in the concept's file). Every *_model.cpp under
# <src> is read; a line that writes the game is listed with its file and line, and any one fails
# the test, as does a tree where no model is read (a wrong path would otherwise pass).
#
# The check reads statements, not spellings of a field: comments and string literals are blanked,
# and a statement split over lines is joined before it is read (it is named by the line where the
# write starts). What is reached from the game is anything through a name that holds it: g, game
# and game_ (the house names), every other non-const Game& or Game* in scope (a lambda's
# parameter, a second name for the game), a non-const reference or pointer to a type the game
# holds (ShowContext, BattleRoyalSlot, ...: read from the structs of <src>'s headers), and every
# alias a model binds to a part of the game; and the result of a writable accessor, a function
# declared in a header of <src> that returns a non-const reference or pointer from a non-const
# game or table (MdEntry, SlotGender, ...).
# A model writes the game when it:
# - binds a non-const reference or pointer (`auto&`, `List*`, `Show& show`, `long long&`, a
#   range-for, a lambda's by-reference capture) to anything reached from the game: a model holds
#   the game's parts only as const (the alias is then followed too, so its writes are named);
# - takes the address of a part of the game;
# - assigns to it or changes it in place (`=`, `-=`, `++`, `.at(i) =`, an accessor's result);
# - calls a container's or Game's changing member on it (push_back, insert, clear, ...);
# - hands it to a generic writer of the ground floor (Set, MoveWithin, datechange) or to a changing
#   standard algorithm (std::swap, std::sort, ...).
# A rule of a concept may take a table (`WriteMatch(g.matches, ...)`): calling rules is what a
# model is for.
cmake_minimum_required(VERSION 3.21)

if(NOT SRC_DIR)
  message(FATAL_ERROR "SRC_DIR is not set")
endif()
get_filename_component(SRC_DIR "${SRC_DIR}" ABSOLUTE)

# Exempt, for its reason: the options are session settings the panel stores in maindata as the
# player changes them; no rule or other screen decides them.
set(EXEMPT session/options_model.cpp)

# Game's session values are not the game's world: which data pack and which save slot this run
# uses, and the promotion file taken over. The pack chooser and the save panel set them as the
# player picks.
set(SESSION_VALUES scenario whichsave yourfedfile)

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

# ---- What the headers say ----------------------------------------------------------------------

# The types only the game holds: Game's members' house types, and theirs in turn (a List or a text
# a model may keep too), read from the structs of <src>'s headers; and Game's own changing members.
file(GLOB_RECURSE headers "${SRC_DIR}/*.h")
set(structs "")
set(game_members "")
foreach(header IN LISTS headers)
  read_lines("${header}" lines)
  set(inside "")
  foreach(line IN LISTS lines)
    if(NOT inside AND line MATCHES "^([ \t]*)struct[ \t]+([A-Z][A-Za-z0-9_]*)[ \t]*(final[ \t]*)?{")
      set(inside "${CMAKE_MATCH_2}")
      set(indent "${CMAKE_MATCH_1}")
      list(APPEND structs "${inside}")
      set(members_of_${inside} "")
    elseif(inside AND line MATCHES "^${indent}}")
      set(inside "")
    elseif(inside STREQUAL "Game" AND line MATCHES "^[ \t]+void[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*\\(")
      list(APPEND game_members "${CMAKE_MATCH_1}")
    elseif(inside AND line MATCHES "^[ \t]+(std::[a-z_]+<)?([A-Z][A-Za-z0-9_]*)[ ,>\t]")
      if(NOT CMAKE_MATCH_2 STREQUAL "List")
        list(APPEND members_of_${inside} "${CMAKE_MATCH_2}")
      endif()
    endif()
  endforeach()
endforeach()
set(game_types "")
set(next Game)
while(next)
  list(POP_FRONT next type)
  if(NOT type IN_LIST game_types)
    list(APPEND game_types "${type}")
    if(type IN_LIST structs)
      list(APPEND next ${members_of_${type}})
    endif()
  endif()
endwhile()
list(JOIN game_types "|" holds)

# The writable accessors: declared in a header with a non-const reference or pointer result and a
# non-const Game, game type or List parameter.
set(accessors "")
set(id "[A-Za-z_][A-Za-z0-9_]*")
foreach(header IN LISTS headers)
  file(STRINGS "${header}" lines REGEX "[&*][ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*\\(")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*((inline|static|constexpr)[ \t]+)*([A-Za-z_][A-Za-z0-9_:<>, ]*)[ \t]*[&*][ \t]*(${id})[ \t]*\\(([^)]*)\\)")
      set(result "${CMAKE_MATCH_3}")
      set(name "${CMAKE_MATCH_4}")
      set(params "${CMAKE_MATCH_5}")
      if(NOT result MATCHES "(^|[ \t<])const([ \t>]|$)"
         AND params MATCHES "(^|,)[ \t]*(tb::)?(${holds}|List)[ \t]*[&*]")
        list(APPEND accessors "${name}")
      endif()
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES accessors)
list(JOIN accessors "|" accessors)

# ---- The patterns ------------------------------------------------------------------------------
# (A CMake expression holds at most nine groups: the patterns keep to that.)

# Every name that reaches the game, and every accessor called on one, reads as this one word
# before the patterns are tried.
set(G "__game__")
set(before "(^|[^A-Za-z0-9_.>:])")
# After a part of the game: members, indexes, and the element accessors.
set(path "([ \t]*-?[.>][ \t]*${id}|[ \t]*<:[^@=]*:>|[ \t]*\\.[ \t]*(at|front|back)[ \t]*\\([^@=]*\\))*")
set(assign "[ \t]*([-+*/%&|^]?=[^=]|<<=|>>=|\\+\\+|--)")
set(changers "push_back|emplace_back|emplace|push_front|emplace_front|pop_back|pop_front|insert|erase|clear|resize|assign|swap|append|replace|fill|Append")
if(game_members)
  list(JOIN game_members "|" more)
  set(changers "${changers}|${more}")
endif()
# Where a declaration can start (after `::` a name is in the middle of a type).
set(start "(^|[@{}(,]|[^:]:)[ \t]*")
set(type "[A-Za-z_][A-Za-z0-9_:]*(<[^@=]*>)?([ \t]+[A-Za-z_][A-Za-z0-9_:]*(<[^@=]*>)?)*")
set(args "([^()@]|\\([^()@]*\\))*")
set(generic "(tb::)?(Set|MoveWithin|datechange)")
set(std_any "std::(ranges::)?(swap|exchange|iter_swap|getline)")
set(std_first "std::(ranges::)?(sort|stable_sort|fill|fill_n|reverse|rotate|shuffle|iota|generate|replace|replace_if|remove|remove_if|unique|erase|erase_if)")

# The code with every name in `names` and every accessor called on one read as ${G}.
function(normalise code names out)
  list(JOIN names "|" alt)
  set(last "")
  # A replacement takes the character after a name: a second pass finds the names it skipped.
  while(NOT code STREQUAL last)
    set(last "${code}")
    string(REGEX REPLACE "${before}(${alt})([^A-Za-z0-9_]|$)" "\\1${G}\\3" code "${code}")
  endwhile()
  list(JOIN SESSION_VALUES "|" session)
  string(REGEX REPLACE "${G}[ \t]*\\.[ \t]*(${session})([^A-Za-z0-9_]|$)" "session_value\\2" code "${code}")
  if(accessors)
    string(REGEX REPLACE "${before}(tb::)?(${accessors})[ \t]*\\([ \t]*${G}([^A-Za-z0-9_()]${args})?\\)"
      "\\1${G}" code "${code}")
  endif()
  set(${out} "${code}" PARENT_SCOPE)
endfunction()

# ---- Reading the models ------------------------------------------------------------------------

set(found "")
set(read 0)
file(GLOB_RECURSE models RELATIVE "${SRC_DIR}" "${SRC_DIR}/*_model.cpp")
list(SORT models)
foreach(file IN LISTS models)
  if(file IN_LIST EXEMPT)
    continue()
  endif()
  math(EXPR read "${read} + 1")
  read_lines("${SRC_DIR}/${file}" lines)

  # Names that reach the game, each with the block depth it lives at: "name/depth".
  set(scope "g/0/w" "game/0/w" "game_/0/w")
  set(depth 0)
  set(in_comment OFF)
  set(statement "")
  set(parts "")      # the statement's code, line by line
  set(numbers "")    # and the lines' numbers
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    set(code "${line}")
    if(in_comment)
      string(FIND "${code}" "*/" close)
      if(close LESS 0)
        continue()
      endif()
      math(EXPR close "${close} + 2")
      string(SUBSTRING "${code}" ${close} -1 code)
      set(in_comment OFF)
    endif()
    if(code MATCHES "^[ \t]*#")
      continue()
    endif()
    string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" code "${code}")
    string(REGEX REPLACE "'([^'\\\\]|\\\\.)'" "' '" code "${code}")
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " code "${code}")
    string(REGEX REPLACE "//.*$" "" code "${code}")
    string(FIND "${code}" "/*" open)
    if(open GREATER_EQUAL 0)
      string(SUBSTRING "${code}" 0 ${open} code)
      set(in_comment ON)
    endif()
    string(STRIP "${code}" code)
    if(code STREQUAL "")
      continue()
    endif()
    # A line holds no `;` now, nor a bracket: it is one list element.
    list(APPEND parts "${code}")
    list(APPEND numbers ${number})
    string(APPEND statement "${code} ")
    # A statement runs on to the line that ends it (`;`, `{` or `}`).
    if(NOT code MATCHES "[@{}]$")
      continue()
    endif()

    # Names that have left their block are dropped.
    set(kept_names "")
    foreach(entry IN LISTS scope)
      string(REGEX MATCH "/[0-9]+/" at "${entry}")
      string(REPLACE "/" "" at "${at}")
      if(NOT at GREATER depth)
        list(APPEND kept_names "${entry}")
      endif()
    endforeach()
    set(scope "${kept_names}")

    # Names declared here as a Game& or Game* (or of a type only Game holds): a non-const one
    # reaches the game, a const one hides the name outside (`const Game& g` reads only). A
    # parameter lives in the block the statement opens.
    string(REGEX MATCHALL "${start}(const[ \t]+)?(tb::)?(${holds})[ \t]*(const[ \t]*)?[&*]+[ \t]*(const[ \t]+)?${id}" decls "${statement}")
    foreach(decl IN LISTS decls)
      string(REGEX MATCH "${id}$" name "${decl}")
      set(at ${depth})
      if(decl MATCHES "^[(,]")
        math(EXPR at "${depth} + 1")
      endif()
      if(decl MATCHES "^${start}const[ \t]" OR decl MATCHES "const[ \t]*[&*]")
        list(APPEND scope "${name}/${at}/r")
      else()
        list(APPEND scope "${name}/${at}/w")
      endif()
    endforeach()

    # Two rounds: a binding's alias is a name of the game for the rest of its block, and for the
    # statement's own later writes.
    foreach(round 1 2)
      # The last declaration of a name decides.
      set(names "")
      foreach(entry IN LISTS scope)
        string(REGEX REPLACE "/.*$" "" name "${entry}")
        list(REMOVE_ITEM names "${name}")
        if(entry MATCHES "/w$")
          list(APPEND names "${name}")
        endif()
      endforeach()
      # The statement read line by line, so a finding can be placed on its line.
      set(text "")
      set(offsets "")
      foreach(part IN LISTS parts)
        string(LENGTH "${text}" offset)
        list(APPEND offsets ${offset})
        normalise("${part}" "${names}" part)
        string(APPEND text "${part} ")
      endforeach()

      set(hit "")
      set(says "")
      string(REGEX MATCHALL "${start}${type}[ \t]*[&*]+[ \t]*(const[ \t]+)?(${id}|<:[^@]*:>)[ \t]*(=|{|:)[ \t]*[&*(]*[ \t]*${G}([^A-Za-z0-9_]|$)" binds "${text}")
      foreach(bind IN LISTS binds)
        # Without the character it starts after.
        if(bind MATCHES "^[^:]:")
          string(SUBSTRING "${bind}" 2 -1 bind)
        elseif(bind MATCHES "^[@{}(,]")
          string(SUBSTRING "${bind}" 1 -1 bind)
        endif()
        string(STRIP "${bind}" bind)
        string(REGEX MATCH "^${type}" bound_type "${bind}")
        if(bound_type MATCHES "(^|[ \t])const([ \t]|$)")
          # A const reference or pointer reads: its address-of is not a write either.
          string(REPLACE "${bind}" "" text "${text}")
          continue()
        elseif(bound_type MATCHES "^(return|else|case|throw|delete|new)([ \t]|$)")
          continue()
        endif()
        string(LENGTH "${bound_type}" skip)
        string(SUBSTRING "${bind}" ${skip} -1 rest)
        if(rest MATCHES "^[ \t]*[&*]+[ \t]*(const[ \t]+)?(${id})")
          list(APPEND scope "${CMAKE_MATCH_2}/${depth}/w")
        endif()
        if(NOT hit)
          set(hit "${bind}")
          if(bound_type MATCHES "^(tb::)?Game$")
            set(says "names the game a second time")
          else()
            set(says "holds a part of the game to write it")
          endif()
        endif()
      endforeach()
      if(NOT hit AND round EQUAL 2)
        if(text MATCHES "(<:|,)[ \t]*&[ \t]*${id}[ \t]*=[ \t]*${G}")
          set(says "captures a part of the game by reference")
        elseif(text MATCHES "(^|[(,=?:{@]|return)[ \t]*&[ \t]*${G}")
          set(says "takes the address of a part of the game")
        elseif(text MATCHES "${before}${G}${path}${assign}")
          set(says "assigns to a part of the game")
        elseif(text MATCHES "(\\+\\+|--)[ \t]*${G}")
          set(says "assigns to a part of the game")
        elseif(text MATCHES "${before}${G}${path}[ \t]*-?[.>][ \t]*(${changers})[ \t]*\\(")
          set(says "adds to, removes from or replaces a part of the game")
        elseif(text MATCHES "${before}${generic}[ \t]*\\([ \t]*[&*]?${G}")
          set(says "sets an entry of the game")
        elseif(text MATCHES "${std_any}[ \t]*\\(${args}${G}")
          set(says "changes a part of the game by a standard algorithm")
        elseif(text MATCHES "${std_first}[ \t]*\\([ \t]*${G}")
          set(says "changes a part of the game by a standard algorithm")
        endif()
        set(hit "${CMAKE_MATCH_0}")
      endif()
      if(hit)
        break()
      endif()
    endforeach()

    if(hit)
      # Named by the line where the write starts.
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
      list(GET numbers ${index} line_number)
      math(EXPR k "${line_number} - 1")
      list(GET lines ${k} shown)
      string(STRIP "${shown}" shown)
      string(REPLACE "<:" "[" shown "${shown}")
      string(REPLACE ":>" "]" shown "${shown}")
      # A semicolon would split the list of findings.
      string(REGEX REPLACE "@$" "" shown "${shown}")
      string(REPLACE "@" " " shown "${shown}")
      list(APPEND found "${file}:${line_number}: ${says}: ${shown}")
    endif()

    # The block depth after the statement.
    string(REGEX REPLACE "[^{]" "" opens "${statement}")
    string(REGEX REPLACE "[^}]" "" closes "${statement}")
    string(LENGTH "${opens}" o)
    string(LENGTH "${closes}" c)
    math(EXPR depth "${depth} + ${o} - ${c}")
    set(statement "")
    set(parts "")
    set(numbers "")
  endforeach()
endforeach()

list(LENGTH found count)
include(${CMAKE_CURRENT_LIST_DIR}/source_check_report.cmake)
report_source_check(${read} "The model writes check read no *_model.cpp under ${SRC_DIR}" "${found}"
  "Screen models write the game (${count} lines; call a rule instead)"
  "No screen model writes the game (${read} models read)")
