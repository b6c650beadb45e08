# The three figures a player watches (the promoter rating, a promotion's momentum, a title's value)
# move only through their writers, run by CTest (cmake -DSRC_DIR=<src> -P figure_writes.cmake; a
# relative <src> is taken from the folder it runs in). A writer keeps the figure's history and its
# bounds in one place; a line elsewhere that writes the figure itself goes round both. Every .cpp
# and .h under <src> is read; a line that writes one of the figures is listed with its file and
# line, and any one fails the test, as does a tree where no file is read.
#
# Where a figure may be written (the allow-list below): the writers' bodies, and the record
# builders and loaders that make a whole record or read one from a file. A function is given by
# its file and name; its body is found from its definition (a statement that names it after a type
# and opens a block) to the brace that closes that block, so a write in any other function of the
# same file is still named. A file given without a function is allowed whole.
#
# The check reads statements, not lines: comments and string literals are blanked, and a statement
# split over lines is joined before it is read (it is named by the line where the write starts). A
# figure is its field constant in a spelling of its namespace: `md::PromoterRating`,
# `prom::Momentum`, `championships::Value` and the `c::`/`ch::` shorthands, any other alias the
# file declares (`namespace t = championships;`), and the bare name in a file that says
# `using namespace <it>;` or `using <it>::<field>;` (anywhere in the file). A line writes a figure
# when it:
# - assigns to, or changes in place, an entry or a call's result whose index or arguments hold the
#   field (`x[b + prom::Momentum] = ...`, `MdEntry(g, md::PromoterRating) += ...`,
#   `P(prom::Momentum) = ...`, `++x[...]`), or calls a changing member on it
#   (`x[...].assign(...)`, `.append`, `.swap`, `.clear`, ...);
# - binds a non-const reference or pointer to an expression that holds the field
#   (`std::string& m = g.promotions[b + prom::Momentum];`: named at the binding, the writes through
#   `m` after it are not), binds names to it by reference (a structured binding `auto& [...]` or
#   `auto&& [...]`), captures it by reference in a lambda (`[&m = x[...]]`), or takes such an
#   entry's address;
# - swaps it (`std::swap`, `std::ranges::swap`, `std::iter_swap`, or a `swap` found by its
#   arguments: either argument), hands it to `std::exchange` as the entry to change (its first
#   argument), or moves its value out (`std::move`);
# - ties a writable reference to it: `std::ref`, `std::tie`, `std::forward_as_tuple` (assigned at
#   once, handed on, or bound by a structured binding, by value or not: the tuple holds references);
# - hands the field to `Set` as the entry to set, to `MdEntry` at all (its result is writable), or
#   to a local adder: a `void` function of the same file that takes a `std::size_t` offset
#   (`c.Add(prom::Momentum, 10)`);
# - returns it from a function whose return type is a non-const reference or pointer
#   (`std::string& Entry(Game& g, std::size_t b) { ... return g.promotions[b + prom::Momentum]; }`,
#   its header and body over any number of lines: named at the `return`), or calls such a function
#   of the same file by its name (`Entry(g, b) = "40"`: its result is writable). The momentum's
#   writers share one, allowed below; a call to it from any other function of its file is named.
# In a swap, an exchange, a move or a tie the field may stand in a call among the arguments
# (`std::swap(x.at(b + prom::Momentum), s)`).
# It names some reads too: a tie or a move whose result is only read (`std::tie(a, n) =
# std::tie(x[...], n)`, `std::move(x[...]).size()`), and a call that only reads what such a
# function hands out.
#
# What it cannot see: a field index held in a variable (`for (auto f : {ch::Value, ...}) r[f] =
# ...`, `const auto at = b + prom::Momentum; p[at] = ...`); a whole table or record replaced,
# inserted, copied or swapped (`g.promotions = ...`, `std::copy`, `insert`); a write through a
# reference or pointer bound in an earlier statement to the whole table; an iterator moved to the
# field (`*(x.begin() + b + prom::Momentum) = ...`); a const or by-value structured binding over a
# record of references built without the ties above (`const auto& [m, n] =
# std::pair<std::string&, int>(...)`), a `std::reference_wrapper` declared over the field; a
# standard function other than those above that writes what it is handed (`std::getline(in,
# x[...])`); a function of another file that writes at an offset it is handed, or a local one that
# returns a value; a function that hands out a figure to write with its return type after its
# parameters (`auto Entry(...) -> std::string&`), deduced (`decltype(auto)`) or named by an alias,
# and a call to one from another file or as a member (`r.Entry(...)`); a macro. A `return` in a
# lambda inside a function that returns a writable reference is read as the function's.
cmake_minimum_required(VERSION 3.21)

if(NOT SRC_DIR)
  message(FATAL_ERROR "SRC_DIR is not set")
endif()
get_filename_component(SRC_DIR "${SRC_DIR}" ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/source_lines.cmake)

# Where the figures may be written: "file" or "file:Function".
set(ALLOWED
  # The writers.
  data/maindata.cpp:ChangePromoterRating
  data/maindata.cpp:LowerPromoterRating
  data/maindata.cpp:SetPromoterRating
  data/promotion.cpp:ChangeMomentum
  data/promotion.cpp:SetMomentum
  data/promotion.cpp:MomentumEntry  # the entry both momentum writers write through
  data/championship.cpp:SetTitleValue
  data/championship.cpp:AddToTitleValue
  # The record builders: a new game's records, a created title (an interim one copies its parent).
  session/new_game.cpp
  world/championship.cpp:CreateInterimTitle
  world/championship.cpp:CreateChampionship
  # The loaders: a save and a data pack.
  session/load.cpp
  data/datapack.cpp)

# A call's arguments up to the figure, which may stand in a call among them.
set(within "([^()@]|\\(${args}\\))*(\\(${args})?")

# The figures: namespace and field.
set(FIGURES "md/PromoterRating" "prom/Momentum" "championships/Value")

# The figures' fields as spelt in a file: a list of patterns, each with one group before the field
# (a CMake expression holds at most nine groups, so each spelling is tried on its own).
function(field_spellings text out)
  set(spellings "")
  foreach(figure IN LISTS FIGURES)
    string(REPLACE "/" ";" parts "${figure}")
    list(GET parts 0 ns)
    list(GET parts 1 field)
    set(names "${ns}")
    if(ns STREQUAL "championships")
      list(APPEND names c ch)
    endif()
    string(REGEX MATCHALL "namespace[ \t]+${id}[ \t]*=[ \t]*(::)?(tb::)?${ns}[ \t]*@" aliases "${text}")
    foreach(alias IN LISTS aliases)
      string(REGEX REPLACE "^namespace[ \t]+(${id}).*$" "\\1" alias "${alias}")
      list(APPEND names "${alias}")
    endforeach()
    # A shorthand the file gives to another namespace is not this one.
    string(REGEX MATCHALL "namespace[ \t]+(c|ch)[ \t]*=[ \t]*[A-Za-z_:]+" others "${text}")
    foreach(other IN LISTS others)
      if(NOT other MATCHES "=[ \t]*(::)?(tb::)?${ns}$")
        string(REGEX REPLACE "^namespace[ \t]+(${id}).*$" "\\1" other "${other}")
        list(REMOVE_ITEM names "${other}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES names)
    foreach(name IN LISTS names)
      list(APPEND spellings "(^|[^A-Za-z0-9_])${name}[ \t]*::[ \t]*${field}")
    endforeach()
    if(text MATCHES "using[ \t]+namespace[ \t]+(::)?(tb::)?${ns}[ \t]*@"
       OR text MATCHES "using[ \t]+(::)?(tb::)?${ns}::${field}[ \t]*@")
      list(APPEND spellings "(^|[^A-Za-z0-9_:.>]|[^:]:)${field}")
    endif()
  endforeach()
  set(${out} "${spellings}" PARENT_SCOPE)
endfunction()

# A line of code with every spelling of a figure's field read as ${F}.
set(F "__figure__")
function(mark_figures code spellings out)
  foreach(spelling IN LISTS spellings)
    set(last "")
    # A replacement takes the character after a field: a second pass finds the ones it skipped.
    while(NOT code STREQUAL last)
      set(last "${code}")
      string(REGEX REPLACE "${spelling}([^A-Za-z0-9_]|$)" "\\1${F}\\2" code "${code}")
    endwhile()
  endforeach()
  set(${out} "${code}" PARENT_SCOPE)
endfunction()

# The name of the function a statement defines when it returns a writable reference or pointer
# (`std::string& Entry(Game& g) {`, its header over any number of lines), or "".
function(writable_function_defined parts out)
  set(name "")
  string(REPLACE "`" " " code "${parts}")
  if(code MATCHES "{" AND code MATCHES "^[ \t]*(${type})[ \t]*[&*]+[ \t]*(${id}::)*(${id})[ \t]*\\(")
    set(returns "${CMAKE_MATCH_1}")
    set(function "${CMAKE_MATCH_6}")
    if(NOT returns MATCHES "(^|[ \t])const([ \t]|$)"
       AND NOT returns MATCHES "^(if|else|for|while|switch|return|do|case|throw|delete|new)([ \t]|$)")
      set(name "${function}")
    endif()
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# The functions of a file's statements (read_statements) that return a writable reference or
# pointer: `<out>_marks`, for each statement, "defines" where one's definition opens, "inside" in
# its body, "outside" elsewhere; `<out>_names`, those that return a figure (a call to one hands out
# the figure to write).
function(writable_functions prefix spellings out)
  set(names "")
  set(marks "")
  set(inside "")
  set(until -1)
  foreach(depth after parts IN ZIP_LISTS ${prefix}_depths ${prefix}_afters ${prefix}_codes)
    set(mark inside)
    if(until LESS 0)
      set(mark outside)
      writable_function_defined("${parts}" inside)
      if(inside)
        set(until ${depth})
        set(mark defines)
      endif()
    endif()
    list(APPEND marks ${mark})
    if(until GREATER_EQUAL 0 AND parts MATCHES "(^|[^A-Za-z0-9_])return[^A-Za-z0-9_]")
      string(REPLACE "`" " " code "${parts}")
      mark_figures("${code}" "${spellings}" code)
      if(code MATCHES "(^|[^A-Za-z0-9_])return[^A-Za-z0-9_][^@]*${F}")
        list(APPEND names "${inside}")
      endif()
    endif()
    if(until GREATER_EQUAL 0 AND NOT after GREATER until)
      set(until -1)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out}_names "${names}" PARENT_SCOPE)
  set(${out}_marks "${marks}" PARENT_SCOPE)
endfunction()

set(found "")
set(read 0)
file(GLOB_RECURSE sources RELATIVE "${SRC_DIR}" "${SRC_DIR}/*.cpp" "${SRC_DIR}/*.h")
list(SORT sources)
foreach(file IN LISTS sources)
  math(EXPR read "${read} + 1")
  if(file IN_LIST ALLOWED)
    continue()
  endif()
  set(allowed_functions "")
  foreach(entry IN LISTS ALLOWED)
    if(entry MATCHES "^${file}:(.*)$")
      list(APPEND allowed_functions "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(JOIN allowed_functions "|" allowed_functions)

  file(READ "${SRC_DIR}/${file}" whole)
  string(REPLACE ";" "@" whole "${whole}")
  # Most files never name a figure.
  if(NOT whole MATCHES "(PromoterRating|Momentum|Value)")
    continue()
  endif()
  field_spellings("${whole}" spellings)
  # The local adders: `void` functions of this file that take an offset.
  string(REGEX MATCHALL "void[ \t]+(${id}::)*${id}[ \t]*\\([^()]*std::size_t[^()]*\\)" adders "${whole}")
  set(adder_names "")
  foreach(adder IN LISTS adders)
    string(REGEX REPLACE "^void[ \t]+(${id}::)*(${id})[ \t]*\\(.*$" "\\2" adder "${adder}")
    list(APPEND adder_names "${adder}")
  endforeach()
  list(REMOVE_DUPLICATES adder_names)
  list(JOIN adder_names "|" adder_names)

  read_statements("${SRC_DIR}/${file}" source)
  set(lines "${source_lines}")
  writable_functions(source "${spellings}" writable)
  list(JOIN writable_names "|" accessors)
  set(names_figure "(PromoterRating|Momentum|Value)")
  if(accessors)
    set(names_figure "(PromoterRating|Momentum|Value|${accessors})")
  endif()
  set(allowed_until -1)  # the depth the allowed body closes back to, or -1
  foreach(depth after numbers parts in_writable IN ZIP_LISTS source_depths source_afters source_numbers source_codes
          writable_marks)
    # An allowed function's definition opens its body here (a body on one line is this statement).
    if(allowed_until LESS 0 AND allowed_functions AND parts MATCHES "{")
      string(REPLACE "`" " " code "${parts}")
      if(code MATCHES "^[ \t]*${type}[ \t*&]+(${id}::)*(${allowed_functions})[ \t]*\\("
         AND NOT code MATCHES "^[ \t]*(if|else|for|while|switch|return|do)[^A-Za-z0-9_]")
        set(allowed_until ${depth})
      endif()
    endif()

    set(hit "")
    set(statement "")
    # Most statements name no figure.
    if(allowed_until LESS 0 AND parts MATCHES "${names_figure}")
      string(REPLACE "," ";" numbers "${numbers}")
      string(REPLACE "`" ";" parts "${parts}")
      set(marked "")
      foreach(part IN LISTS parts)
        mark_figures("${part}" "${spellings}" part)
        list(APPEND marked "${part}")
      endforeach()
      join_parts("${marked}" statement offsets)
    endif()
    if(NOT in_writable STREQUAL "defines" AND accessors AND statement MATCHES "(^|[^A-Za-z0-9_.>:])(${accessors})[ \t]*\\(")
      set(hit "${CMAKE_MATCH_0}")
      set(says "calls a function of this file that hands out the figure to write")
    endif()
    if(NOT hit AND NOT in_writable STREQUAL "outside" AND statement MATCHES "(^|[^A-Za-z0-9_])return[^A-Za-z0-9_][^@]*${F}")
      set(hit "${CMAKE_MATCH_0}")
      set(says "returns the figure by writable reference or pointer")
    endif()
    if(NOT hit AND statement MATCHES "${F}")
      # A reference or pointer declared over the figure, or names bound to it by reference.
      foreach(binding "[&*]+[ \t]*${id}" "[ \t]*&&?[ \t]*<:[^@]*:>")
        if(NOT hit AND statement MATCHES "(^|[@{}(,])[ \t]*(${type})${binding}[ \t]*(=|\\(|{)[^@]*${F}")
          set(bind "${CMAKE_MATCH_0}")
          set(bound_type "${CMAKE_MATCH_2}")
          if(NOT bound_type MATCHES "(^|[ \t])const([ \t]|$)"
             AND NOT bound_type MATCHES "^(return|else|case|throw|delete|new)([ \t]|$)")
            set(hit "${bind}")
            set(says "binds a writable reference or pointer to the figure")
            if(bind MATCHES "<:")
              set(says "binds names to the figure by reference")
            endif()
          endif()
        endif()
      endforeach()
      if(NOT hit AND statement MATCHES "(<:|,)[ \t]*&[ \t]*${id}[ \t]*=[^@]*${F}")
        set(hit "${CMAKE_MATCH_0}")
        set(says "captures the figure by reference")
      endif()
      if(NOT hit)
        set(says "")
        if(statement MATCHES "${id}[ \t]*(<:|\\()([^()@:<]|\\(${args}\\))*${F}([^]()@:]|:[^>]|\\(${args}\\))*(:>|\\))${assign}")
          set(says "assigns to the figure")
        elseif(statement MATCHES "(\\+\\+|--)[ \t]*${id}([.>-]+${id})*[ \t]*(<:|\\()([^@]*[^A-Za-z0-9_]|)${F}")
          set(says "assigns to the figure")
        elseif(statement MATCHES "(^|[(,=?:{@]|return)[ \t]*&[ \t]*${id}([.>-]+${id})*[ \t]*<:[^@]*${F}")
          set(says "takes the address of the figure")
        elseif(statement MATCHES "(^|[^A-Za-z0-9_.>:])(tb::)?Set[ \t]*\\(([^(),@]|\\(${args}\\))*,([^(),@]|\\(${args}\\))*${F}")
          set(says "sets the figure")
        elseif(statement MATCHES "(^|[^A-Za-z0-9_.>:])(tb::)?MdEntry[ \t]*\\(${args}${F}")
          set(says "hands the figure to MdEntry")
        elseif(adder_names AND statement MATCHES "(^|[^A-Za-z0-9_])(${adder_names})[ \t]*\\(${args}${F}")
          set(says "hands the figure to a local adder")
        elseif(statement MATCHES "${id}[ \t]*(<:|\\()([^()@:<]|\\(${args}\\))*${F}([^]()@:]|:[^>]|\\(${args}\\))*(:>|\\))[ \t]*-?[.>][ \t]*(${changers})[ \t]*\\(")
          set(says "changes the figure in place")
        elseif(statement MATCHES "(^|[^A-Za-z0-9_])(iter_)?swap[ \t]*\\(${within}${F}")
          set(says "swaps the figure")
        elseif(statement MATCHES "(^|[^A-Za-z0-9_.>:])std[ \t]*::[ \t]*exchange[ \t]*\\(([^(),@]|\\(${args}\\))*(\\(${args})?${F}")
          set(says "exchanges the figure's value")
        elseif(statement MATCHES "(^|[^A-Za-z0-9_.>:])std[ \t]*::[ \t]*(ref|tie|forward_as_tuple)[ \t]*\\(${within}${F}")
          set(says "ties a writable reference to the figure")
        elseif(statement MATCHES "(^|[^A-Za-z0-9_.>:])std[ \t]*::[ \t]*move[ \t]*\\(${within}${F}")
          set(says "moves the figure's value out")
        endif()
        if(says)
          set(hit "${CMAKE_MATCH_0}")
        endif()
      endif()
    endif()
    if(hit)
      add_finding(found "${file}" "${lines}" "${numbers}" "${offsets}" "${statement}" "${hit}" "${says}")
    endif()

    if(allowed_until GREATER_EQUAL 0 AND NOT after GREATER allowed_until)
      set(allowed_until -1)
    endif()
  endforeach()
endforeach()

list(LENGTH found count)
include(${CMAKE_CURRENT_LIST_DIR}/source_check_report.cmake)
report_source_check(${read} "The figure writes check read no source file under ${SRC_DIR}" "${found}"
  "Lines outside the writers write a figure (${count} lines; call the figure's writer instead)"
  "No line outside the writers writes a figure (${read} files read)")
