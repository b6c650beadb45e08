# Screen models write nothing of the game, run by CTest (cmake -DSRC_DIR=<src> -P model_writes.cmake;
# a relative <src> is taken from the folder it runs in). A model holds what its screen shows and
# calls the rules; every write to the game (its tables, the balance and the date, the show state)
# goes through a rule (a check, then the change, in the concept's file). Every *_model.cpp and
# *_model.h under <src> is read (a header's inline bodies are code of the model; a declaration
# taking Game& writes nothing); a line that writes the game in one of the forms below is listed
# with its file and line, and any one fails the test, as does a tree where no model is read (a
# wrong path would otherwise pass).
#
# The check reads statements, not spellings of a field: comments and string literals are blanked,
# and a statement split over lines is joined before it is read (it is named by the line where the
# write starts). What is reached from the game is anything through a name that holds it: g, game
# and game_ (the house names), every other non-const Game& or Game* in scope (a lambda's
# parameter, a second name for the game), a non-const reference or pointer to a type the game
# holds (ShowContext, BattleRoyalSlot, ...: read from the structs of <src>'s headers), and every
# alias a model binds to a part of the game; and the result of a writable accessor, a function
# declared in a header of <src> that returns a non-const reference or pointer from a non-const
# game or table (MdEntry, SlotGender, ...). A name declared again in a block with another type (a
# row called `g`, `int r = 0, g = 0`, a loop variable) is not the game there.
# A model writes the game when it:
# - binds a non-const reference or pointer (`auto&`, `List*`, `Show& show`, `long long&`, a
#   range-for, `List& m(...)`, `decltype(auto)`, an init-capture `[&m = g.x]`) to anything reached
#   from the game: a model holds the game's parts only as const (the alias is then followed too,
#   so its writes are named);
# - takes the address of a part of the game;
# - assigns to it or changes it in place (`=`, `-=`, `++`, `.at(i) =`, an accessor's result);
# - calls a container's or Game's changing member on it (push_back, insert, clear, ...);
# - hands it to a generic writer of the ground floor (Set, MoveWithin, datechange) or to a changing
#   standard algorithm (std::swap, std::sort, ...);
# - takes an iterator or a pointer from a part of the game (`.begin()`, `std::end(...)`, `.data()`,
#   `std::back_inserter(...)`), which covers std::copy, std::transform, std::for_each and the like;
#   a model reads through cbegin()/cend() or a const name, or hands the iterators to a reading
#   algorithm (count, any_of, accumulate, equal, ...: read as reads; and a search such as find or
#   lower_bound when its result is compared at once, `std::find(...) != ...end()`);
# - hands a part of the game (or the game) to a function or lambda defined in the model's own
#   .cpp or .h where it takes a non-const reference or pointer of a type the game does not hold
#   (`List&`, `std::string&`, `auto&`); a parameter of a game type is a name of the game in the
#   body, where its writes are named.
# A by-reference capture of a name of the game (`[&g]`, like `[&]`) is no write by itself: the
# lambda's body is read with the name still the game's.
# A rule of a concept may take a table (`WriteMatch(g.matches, ...)`): calling rules is what a
# model is for.
#
# What it cannot see: a write hidden in a macro; a function of another file that writes what it is
# handed (it counts as a rule); a reference or pointer that reaches the game without one of the
# forms above, such as a ternary choosing a writable reference (`List& m = a ? g.x : g.y`), a member
# bound in a constructor's initialiser list, `const_cast`, `std::tie(...) =`, `std::span` or
# `std::ref` over a part, a std::function or a function pointer, a lambda called where it is
# written; a local function whose parameters hold a template's comma, or an overload (the positions
# of its namesakes are merged); an iterator taken inside a lambda that is itself handed to a reading
# algorithm (the call's iterators are all read as reads). It names some reads too: an iterator of
# the game handed to a local container's insert or to an algorithm not listed, a search's result
# kept, a `decltype(auto)` copy of a whole member (write `auto`).
cmake_minimum_required(VERSION 3.21)

if(NOT SRC_DIR)
  message(FATAL_ERROR "SRC_DIR is not set")
endif()
get_filename_component(SRC_DIR "${SRC_DIR}" ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/source_lines.cmake)

# Exempt, for its reason: the options are session settings the panel stores in maindata as the
# player changes them; no rule or other screen decides them.
set(EXEMPT session/options_model.cpp session/options_model.h)

# Game's session values are not the game's world: which data pack and which save slot this run
# uses, and the promotion file taken over. The pack chooser and the save panel set them as the
# player picks.
set(SESSION_VALUES scenario whichsave yourfedfile)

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
  list(POP_FRONT next held)
  if(NOT held IN_LIST game_types)
    list(APPEND game_types "${held}")
    if(held IN_LIST structs)
      list(APPEND next ${members_of_${held}})
    endif()
  endif()
endwhile()
list(JOIN game_types "|" holds)

# The writable accessors: declared in a header with a non-const reference or pointer result and a
# non-const Game, game type or List parameter.
set(accessors "")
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
if(game_members)
  list(JOIN game_members "|" more)
  set(changers "${changers}|${more}")
endif()
# Where a declaration can start (after `::` a name is in the middle of a type).
set(start "(^|[@{}(,]|[^:]:)[ \t]*")
set(generic "(tb::)?(Set|MoveWithin|datechange)")
set(std_any "std::(ranges::)?(swap|exchange|iter_swap|getline)")
set(std_first "std::(ranges::)?(sort|stable_sort|fill|fill_n|reverse|rotate|shuffle|iota|generate|replace|replace_if|remove|remove_if|unique|erase|erase_if)")

# The code with every name in `names` and every accessor called on one read as ${G}.
function(normalise code names out)
  # `decltype(auto)` deduces a reference from a part of the game reached by an index or a call.
  string(REGEX REPLACE "decltype[ \t]*\\([ \t]*auto[ \t]*\\)" "auto&" code "${code}")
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

# A declaration matched from ${start}, without the character it starts after.
function(without_start match out)
  if(match MATCHES "^[^:]:")
    string(SUBSTRING "${match}" 2 -1 match)
  elseif(match MATCHES "^[@{}(,]")
    string(SUBSTRING "${match}" 1 -1 match)
  endif()
  string(STRIP "${match}" match)
  set(${out} "${match}" PARENT_SCOPE)
endfunction()

# The length of a call's arguments: `after` starts behind its `(`; the count stops before the `)`
# that closes it (or at the end of the statement).
function(arguments_length after out)
  string(LENGTH "${after}" n)
  set(depth 0)
  set(i 0)
  while(i LESS n)
    string(SUBSTRING "${after}" ${i} 1 c)
    if(c STREQUAL "(" OR c STREQUAL "{")
      math(EXPR depth "${depth} + 1")
    elseif(c STREQUAL ")" OR c STREQUAL "}")
      if(depth EQUAL 0)
        break()
      endif()
      math(EXPR depth "${depth} - 1")
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  set(${out} ${i} PARENT_SCOPE)
endfunction()

# The names of the game, the last declaration of each deciding.
function(game_names scope out)
  set(names "")
  foreach(entry IN LISTS scope)
    string(REGEX REPLACE "/.*$" "" name "${entry}")
    list(REMOVE_ITEM names "${name}")
    if(entry MATCHES "/w$")
      list(APPEND names "${name}")
    endif()
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# The functions and lambdas a model defines (in its .cpp and its header), each as
# "name/position/...": the positions of the parameters that change what they are handed, a
# non-const reference or pointer (`auto&` too) of a type the game does not hold. (A parameter of a
# game type is a name of the game in the body, where its writes are named.)
function(local_writers paths out)
  set(result "")
  foreach(path IN LISTS paths)
    if(NOT EXISTS "${path}")
      continue()
    endif()
    file(READ "${path}" text)
    string(REPLACE ";" "@" text "${text}")
    string(REPLACE "[" "<:" text "${text}")
    string(REPLACE "]" ":>" text "${text}")
    string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" text "${text}")
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " text "${text}")
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REGEX REPLACE "[\r\n]" " " text "${text}")
    string(REGEX MATCHALL "${id}[ \t]*\\([^()@{}]*\\)[ \t]*(const[ \t]*)?(noexcept[ \t]*)?(->[^{@(]*)?{" defs "${text}")
    string(REGEX MATCHALL "${id}[ \t]*=[ \t]*<:([^:@]|:[^>])*:>[ \t]*\\([^()@{}]*\\)" lambdas "${text}")
    foreach(def IN LISTS defs lambdas)
      string(REGEX MATCH "^${id}" name "${def}")
      if(name MATCHES "^(if|for|while|switch|catch|return|sizeof|decltype|alignof|noexcept|static_assert)$")
        continue()
      endif()
      string(REGEX MATCH "\\(([^()@{}]*)\\)[^()]*$" params "${def}")
      set(params "${CMAKE_MATCH_1}")
      string(REPLACE "," ";" params "${params}")
      set(positions "")
      set(k 0)
      foreach(param IN LISTS params)
        if(param MATCHES "^[ \t]*${type}[ \t]*[&*]+[ \t]*(${id})?[ \t]*(=.*)?$"
           AND NOT param MATCHES "(^|[^A-Za-z0-9_])const([^A-Za-z0-9_]|$)"
           AND NOT param MATCHES "^[ \t]*(tb::)?(${holds})[ \t]*[&*]")
          string(APPEND positions "/${k}")
        endif()
        math(EXPR k "${k} + 1")
      endforeach()
      if(positions)
        list(APPEND result "${name}${positions}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The statement with the iterators a reading algorithm takes from the game read as `__read__`
# (same length, so the lines stay placed): a count, a test or a sum over a part of the game reads
# it, and so does a search compared at once (`std::find(...) != ...end()`); a search whose iterator
# is kept can write through it.
set(value_reads "count|count_if|any_of|all_of|none_of|accumulate|reduce|transform_reduce|inner_product|distance|equal|binary_search|is_sorted|includes|lexicographical_compare|is_permutation|contains")
set(search_reads "find|find_if|find_if_not|find_first_of|find_end|search|adjacent_find|lower_bound|upper_bound|min_element|max_element|minmax_element|mismatch|equal_range|partition_point|is_sorted_until")
set(iterators "r?begin|r?end|data")
function(reading_calls text out)
  set(done "")
  set(rest "${text}")
  while(rest MATCHES "(^|[^A-Za-z0-9_:])std::(ranges::)?(${value_reads}|${search_reads})[ \t]*\\(")
    set(name "${CMAKE_MATCH_3}")
    string(FIND "${rest}" "${CMAKE_MATCH_0}" at)
    string(LENGTH "${CMAKE_MATCH_0}" head)
    math(EXPR head "${at} + ${head}")
    string(SUBSTRING "${rest}" 0 ${head} before_args)
    string(SUBSTRING "${rest}" ${head} -1 after)
    arguments_length("${after}" n)
    string(SUBSTRING "${after}" 0 ${n} args)
    string(SUBSTRING "${after}" ${n} -1 rest)
    set(reads ON)
    if(name MATCHES "^(${search_reads})$" AND NOT name MATCHES "^(${value_reads})$")
      if(NOT rest MATCHES "^\\)[ \t]*[!=]=" AND NOT before_args MATCHES "[!=]=[ \t]*std::(ranges::)?${name}[ \t]*\\($")
        set(reads OFF)
      endif()
    endif()
    if(reads AND NOT name MATCHES "^(${value_reads})$")
      # The end it is compared with is read too.
      string(REGEX REPLACE "^(\\)[ \t]*[!=]=[ \t]*)${G}(${path}[ \t]*-?[.>][ \t]*(${iterators})[ \t]*\\()" "\\1__read__\\2" rest "${rest}")
      string(REGEX REPLACE "^(\\)[ \t]*[!=]=[ \t]*std::(ranges::)?(${iterators})[ \t]*\\([ \t]*)${G}" "\\1__read__" rest "${rest}")
      string(REGEX REPLACE "${before}${G}(${path}[ \t]*-?[.>][ \t]*(${iterators})[ \t]*\\([ \t]*\\)[ \t]*[!=]=[ \t]*std::(ranges::)?${name}[ \t]*\\($)" "\\1__read__\\2" before_args "${before_args}")
    endif()
    if(reads)
      string(REGEX REPLACE "${before}${G}(${path}[ \t]*-?[.>][ \t]*(${iterators})[ \t]*\\()" "\\1__read__\\2" args "${args}")
      string(REGEX REPLACE "(std::(ranges::)?(${iterators})[ \t]*\\([ \t]*)${G}" "\\1__read__" args "${args}")
    endif()
    string(APPEND done "${before_args}${args}")
  endwhile()
  set(${out} "${done}${rest}" PARENT_SCOPE)
endfunction()

# A by-reference capture of a name of the game (`[&g]`) is not a write itself: the lambda's body
# is read with the name still the game's, as for `[&]`. (Same length, as above.)
function(plain_captures text out)
  string(REGEX MATCHALL "<:([^:@]|:[^>])*:>[ \t]*(\\(|{|mutable)" lists "${text}")
  foreach(captures IN LISTS lists)
    set(plain "${captures}")
    set(last "")
    while(NOT plain STREQUAL last)
      set(last "${plain}")
      string(REGEX REPLACE "(<:|,)([ \t]*)&${G}([ \t]*(,|:>))" "\\1\\2 __read__\\3" plain "${plain}")
    endwhile()
    string(REPLACE "${captures}" "${plain}" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The first call in the statement to a function or lambda of this model that is handed a part of
# the game (or the game) where it takes a writable parameter: the call up to that argument.
function(local_writer_call text writers out)
  set(hit "")
  foreach(entry IN LISTS writers)
    string(REPLACE "/" ";" fields "${entry}")
    list(POP_FRONT fields name)
    set(rest "${text}")
    while(NOT hit AND rest MATCHES "(^|[^A-Za-z0-9_])(${name}[ \t]*\\()")
      set(call "${CMAKE_MATCH_2}")
      string(FIND "${rest}" "${CMAKE_MATCH_0}" at)
      string(LENGTH "${CMAKE_MATCH_0}" head)
      math(EXPR head "${at} + ${head}")
      string(SUBSTRING "${rest}" ${head} -1 rest)
      arguments_length("${rest}" n)
      string(SUBSTRING "${rest}" 0 ${n} args)
      # The arguments split at the commas outside brackets and braces.
      set(k 0)
      set(depth 0)
      set(i 0)
      set(start 0)
      string(LENGTH "${args}" length)
      while(i LESS_EQUAL length)
        set(c ",")
        if(i LESS length)
          string(SUBSTRING "${args}" ${i} 1 c)
        endif()
        if(c MATCHES "[({]")
          math(EXPR depth "${depth} + 1")
        elseif(c MATCHES "[)}]")
          math(EXPR depth "${depth} - 1")
        elseif(c STREQUAL "," AND depth EQUAL 0)
          math(EXPR span "${i} - ${start}")
          string(SUBSTRING "${args}" ${start} ${span} arg)
          if(k IN_LIST fields AND arg MATCHES "^[ \t]*[&*]?[ \t]*${G}([^A-Za-z0-9_]|$)")
            string(SUBSTRING "${args}" 0 ${i} upto)
            set(hit "${call}${upto}")
            break()
          endif()
          math(EXPR k "${k} + 1")
          math(EXPR start "${i} + 1")
        endif()
        math(EXPR i "${i} + 1")
      endwhile()
    endwhile()
    if(hit)
      break()
    endif()
  endforeach()
  set(${out} "${hit}" PARENT_SCOPE)
endfunction()

# ---- Reading the models ------------------------------------------------------------------------

set(found "")
set(read 0)
# A model's header is read like its source: an inline body there is code of the model.
file(GLOB_RECURSE models RELATIVE "${SRC_DIR}" "${SRC_DIR}/*_model.cpp" "${SRC_DIR}/*_model.h")
list(SORT models)
foreach(file IN LISTS models)
  if(file IN_LIST EXEMPT)
    continue()
  endif()
  math(EXPR read "${read} + 1")
  read_statements("${SRC_DIR}/${file}" source)
  set(lines "${source_lines}")
  string(REGEX REPLACE "[.](cpp|h)$" "" base "${SRC_DIR}/${file}")
  local_writers("${base}.cpp;${base}.h" writers)
  string(REGEX REPLACE "/[0-9/]*" "" writer_names "${writers}")
  string(REPLACE ";" "|" writer_names "${writer_names}")

  # Names that reach the game, each with the block depth it lives at: "name/depth".
  set(scope "g/0/w" "game/0/w" "game_/0/w")
  foreach(depth after numbers parts IN ZIP_LISTS source_depths source_afters source_numbers source_codes)
    # The statement's code, line by line, and the lines' numbers.
    string(REPLACE "," ";" numbers "${numbers}")
    string(REPLACE "`" ";" parts "${parts}")
    list(JOIN parts " " statement)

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

    # A name of the game declared again with another type (a row called `g`, a loop variable) is
    # not the game in its block. (A type's `&` is written against it: `n * g` is no declaration.)
    game_names("${scope}" names)
    list(JOIN names "|" alt)
    set(decls "")
    if(names)
      string(REGEX MATCHALL "${start}${type}([&*]+[ \t]*|[ \t]+)(${alt})[ \t]*([=({,)@:]|<:|$)" decls "${statement}")
    endif()
    foreach(decl IN LISTS decls)
      string(REGEX MATCH "^(.*[^A-Za-z0-9_])(${id})" decl "${decl}")
      set(name "${CMAKE_MATCH_2}")
      without_start("${decl}" declared)
      string(REGEX REPLACE "^(public|private|protected)[ \t]*:[ \t]*" "" declared "${declared}")
      if(declared MATCHES "^(return|else|case|throw|delete|new|goto|co_return|co_yield|sizeof)([ \t]|$)"
         OR (declared MATCHES "^(const[ \t]+)?(tb::)?(${holds})[ \t]*(const[ \t]*)?[&*]"))
        continue()
      endif()
      set(at ${depth})
      if(decl MATCHES "^[(,]")
        math(EXPR at "${depth} + 1")
      endif()
      list(APPEND scope "${name}/${at}/r")
    endforeach()
    # and so is one declared after a comma (`int r = 0, g = 0`).
    if(names AND statement MATCHES ",[ \t]*(${alt})[ \t]*(=[^=]|{|,|@)"
       AND statement MATCHES "^[ \t]*${type}[ \t]*[&*]*[ \t]+${id}[ \t]*(=[^=]|{|,)"
       AND NOT statement MATCHES "^[ \t]*(return|else|case|throw|delete|new|goto|co_return|co_yield)[^A-Za-z0-9_]")
      string(REGEX MATCHALL ",[ \t]*(${alt})[ \t]*(=[^=]|{|,|@)" more "${statement}")
      foreach(decl IN LISTS more)
        string(REGEX MATCH "${id}" name "${decl}")
        list(APPEND scope "${name}/${depth}/r")
      endforeach()
    endif()

    # Two rounds: a binding's alias is a name of the game for the rest of its block, and for the
    # statement's own later writes.
    set(read_with "-")
    foreach(round 1 2)
      game_names("${scope}" names)
      if(NOT names STREQUAL read_with)
        set(read_with "${names}")
        # The statement read line by line, so a finding can be placed on its line.
        set(normalised "")
        foreach(part IN LISTS parts)
          normalise("${part}" "${names}" part)
          list(APPEND normalised "${part}")
        endforeach()
        join_parts("${normalised}" text offsets)
        plain_captures("${text}" text)
        reading_calls("${text}" text)
      endif()
      # Every write and every binding is of something reached from the game.
      string(FIND "${text}" "${G}" reached)
      if(reached LESS 0)
        set(hit "")
        break()
      endif()

      set(hit "")
      set(says "")
      string(REGEX MATCHALL "${start}${type}[ \t]*[&*]+[ \t]*(const[ \t]+)?(${id}|<:[^@]*:>)[ \t]*(=|{|:)[ \t]*[&*(]*[ \t]*${G}([^A-Za-z0-9_]|$)" binds "${text}")
      # Initialised with parentheses (`List& m(g.maindata)`; the `&` against the type, as a
      # declaration writes it).
      string(REGEX MATCHALL "${start}${type}[&*]+[ \t]*(const[ \t]+)?${id}[ \t]*\\([ \t]*[&*(]*[ \t]*${G}([^A-Za-z0-9_]|$)" more "${text}")
      list(APPEND binds ${more})
      foreach(bind IN LISTS binds)
        without_start("${bind}" bind)
        string(REGEX MATCH "^${type}" bound_type "${bind}")
        if(bound_type MATCHES "(^|[ \t])const([ \t]|$)")
          # A const reference or pointer reads: its address-of is not a write either. (Blanked
          # to the same length, so the lines stay placed.)
          string(REGEX REPLACE "." " " blank "${bind}")
          string(REPLACE "${bind}" "${blank}" text "${text}")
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
        elseif(text MATCHES "${before}${G}${path}[ \t]*-?[.>][ \t]*(${iterators})[ \t]*\\(")
          set(says "takes a writable iterator or pointer into a part of the game")
        elseif(text MATCHES "std::(ranges::)?(${iterators}|back_inserter|front_inserter|inserter)[ \t]*\\([ \t]*${G}")
          set(says "takes a writable iterator or pointer into a part of the game")
        endif()
        set(hit "${CMAKE_MATCH_0}")
        if(NOT hit AND writers AND text MATCHES "(^|[^A-Za-z0-9_])(${writer_names})[ \t]*\\(")
          local_writer_call("${text}" "${writers}" hit)
          set(says "hands a part of the game to a function of this model that changes it")
        endif()
      endif()
      if(hit)
        break()
      endif()
    endforeach()

    if(hit)
      add_finding(found "${file}" "${lines}" "${numbers}" "${offsets}" "${text}" "${hit}" "${says}")
    endif()

  endforeach()
endforeach()

list(LENGTH found count)
include(${CMAKE_CURRENT_LIST_DIR}/source_check_report.cmake)
report_source_check(${read} "The model writes check read no *_model.cpp or *_model.h under ${SRC_DIR}" "${found}"
  "Screen models write the game (${count} lines; call a rule instead)"
  "No screen model writes the game (${read} model files read)")
