# The include rules of the source tree, run by CTest (cmake -DSRC_DIR=<src> -P include_rules.cmake):
# - src/data is the ground floor: its files include only data/ (game.h alone may include the
#   state headers that Game holds, listed below);
# - no rules file includes ui/;
# - match/, people/, world/ and shows/ never include the day driver (calendar/next_day.h).
# Every broken rule is listed; any one fails the test.
cmake_minimum_required(VERSION 3.21)

if(NOT SRC_DIR)
  message(FATAL_ERROR "SRC_DIR is not set")
endif()

# The state headers data/game.h may include: the parts of the world that Game holds.
set(GAME_STATE_HEADERS
  shows/battle_royal_slot.h
  shows/show_context.h
  shows/show_run.h)

set(RULES_FOLDERS data match people world shows calendar home session)
set(DRIVER_FREE_FOLDERS match people world shows)

set(broken "")
foreach(folder IN LISTS RULES_FOLDERS)
  file(GLOB_RECURSE files RELATIVE "${SRC_DIR}" "${SRC_DIR}/${folder}/*.h" "${SRC_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${SRC_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
      if(included MATCHES "^ui/")
        list(APPEND broken "${file}: a rules file includes the screens (${included})")
      endif()
      if(folder STREQUAL "data" AND NOT included MATCHES "^data/")
        if(NOT (file STREQUAL "data/game.h" AND included IN_LIST GAME_STATE_HEADERS))
          list(APPEND broken "${file}: the ground floor includes ${included}")
        endif()
      endif()
      if(folder IN_LIST DRIVER_FREE_FOLDERS AND included STREQUAL "calendar/next_day.h")
        list(APPEND broken "${file}: a subsystem includes the day driver (${included})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n  " text)
  message(FATAL_ERROR "Include rules broken:\n  ${text}")
endif()
message(STATUS "Include rules hold")
