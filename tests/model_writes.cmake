# Screen models write none of the game's tables, run by CTest (cmake -DSRC_DIR=<src> -P model_writes.cmake;
# a relative <src> is taken from the folder it runs in). A model holds what its screen shows and
# calls the rules; every write to a table goes through a rule (a check, then the change, in the
# concept's file). Every *_model.cpp under <src> is read line by line; a line that writes one of
# Game's tables (data/game.h) is listed with its file and line, and any one fails the test, as does
# a tree where no model is read (a wrong path would otherwise pass).
cmake_minimum_required(VERSION 3.21)

if(NOT SRC_DIR)
  message(FATAL_ERROR "SRC_DIR is not set")
endif()
get_filename_component(SRC_DIR "${SRC_DIR}" ABSOLUTE)

# Exempt, each for its reason:
# - session/start_model.cpp: the start screen builds the data pack's template world that a new
#   game starts from; filling Game is what it is for.
# - session/options_model.cpp: the options are session settings the panel stores in maindata as
#   the player changes them; no rule or other screen decides them.
set(EXEMPT session/start_model.cpp session/options_model.cpp)

# Game's tables: its lists, the roster (and each worker list in it) and the balance. A table is
# reached through the game, named g, game or game_ (`Game& g` by the house style).
set(game "(^|[^A-Za-z0-9_])(g|game|game_)\\.")
set(tables "(maindata|promotions|roster(\\.[A-Za-z0-9_]+)?|Championships|titlehistory|matches|stipulations|commentary|calendar|DailyNewsList|newslist|negotiations|indydates2?|promrel|turns|weeklytop10|WLNames|WLGenders|WLWins|WLLosses|momentum|BookingFees|PayStructure)")
# What a write looks like, each pattern with the words its finding gives. (Kept as numbered
# variables: a CMake list would split or join them at their brackets.)
set(write1 "Set\\([ \t]*(g|game|game_)\\.${tables}[ \t]*,")
set(says1 "sets an entry of a table")
set(write2 "${game}${tables}[ \t]*\\[[^]]*\\][ \t]*([-+*/]?=[^=]|=$)")
set(says2 "assigns to a table's entry")
set(write3 "${game}${tables}[ \t]*\\.[ \t]*(push_back|emplace_back|insert|erase|clear|resize|assign|swap|pop_back|Append)[ \t]*\\(")
set(says3 "adds to, removes from or replaces a table")
set(write4 "${game}balance[ \t]*([-+*/]?=[^=]|=$|\\+\\+|--)")
set(says4 "changes the balance")
set(write5 "(\\+\\+|--)[ \t]*(g|game|game_)\\.balance")
set(says5 "changes the balance")
set(write6 "(^|[(,;{])[ \t]*(List|Roster|auto)[ \t]*&[ \t]*[A-Za-z0-9_]+[ \t]*=[ \t]*${game}${tables}")
set(says6 "holds a table to write it")

set(found "")
set(read 0)
file(GLOB_RECURSE models RELATIVE "${SRC_DIR}" "${SRC_DIR}/*_model.cpp")
list(SORT models)
foreach(file IN LISTS models)
  if(file IN_LIST EXEMPT)
    continue()
  endif()
  math(EXPR read "${read} + 1")
  file(STRINGS "${SRC_DIR}/${file}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    # A comment names tables freely.
    string(REGEX REPLACE "//.*$" "" code "${line}")
    foreach(k RANGE 1 6)
      if(code MATCHES "${write${k}}")
        # A semicolon would split the list of findings.
        string(REGEX REPLACE "[\\;]" " " shown "${code}")
        string(STRIP "${shown}" shown)
        list(APPEND found "${file}:${number}: ${says${k}}: ${shown}")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

list(LENGTH found count)
include(${CMAKE_CURRENT_LIST_DIR}/source_check_report.cmake)
report_source_check(${read} "The model writes check read no *_model.cpp under ${SRC_DIR}" "${found}"
  "Screen models write the game's tables (${count} lines; call a rule instead)"
  "No screen model writes the game's tables (${read} models read)")
