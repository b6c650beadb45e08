# The include rules of the source tree, run by CTest (cmake -DSRC_DIR=<src> -P include_rules.cmake;
# a relative <src> is taken from the folder it runs in).
# The folders are floors, from the ground up:
#   data < people < world < match < shows < calendar < home < session < ui
# - a file includes only its own floor and the floors below it (so no rules file includes ui/);
# - a rule (a file not named *_model) never includes a screen model (*_model.h); a model may.
# Every broken rule is listed with its file and include; any one fails the test, and so does a
# folder where it reads no file (a wrong path would otherwise hold every rule).
cmake_minimum_required(VERSION 3.21)

if(NOT SRC_DIR)
  message(FATAL_ERROR "SRC_DIR is not set")
endif()

get_filename_component(SRC_DIR "${SRC_DIR}" ABSOLUTE)
set(FLOORS data people world match shows calendar home session ui)

set(broken "")
set(read 0)
foreach(folder IN LISTS FLOORS)
  list(FIND FLOORS "${folder}" floor)
  file(GLOB_RECURSE files RELATIVE "${SRC_DIR}" "${SRC_DIR}/${folder}/*.h" "${SRC_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    math(EXPR read "${read} + 1")
    get_filename_component(stem "${file}" NAME_WE)
    file(STRINGS "${SRC_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
      if(NOT included MATCHES "^([a-z_]+)/")
        continue()
      endif()
      set(target "${CMAKE_MATCH_1}")
      list(FIND FLOORS "${target}" target_floor)
      if(target_floor LESS 0)
        continue()
      endif()
      if(target STREQUAL "ui" AND NOT folder STREQUAL "ui")
        list(APPEND broken "${file}: a rules file includes the screens (${included})")
      elseif(target_floor GREATER floor)
        list(APPEND broken "${file}: ${folder}/ includes ${included}, which runs up the floors")
      endif()
      if(NOT folder STREQUAL "ui" AND NOT stem MATCHES "_model$" AND included MATCHES "_model\\.h$")
        list(APPEND broken "${file}: a rule includes a screen model (${included})")
      endif()
    endforeach()
  endforeach()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/source_check_report.cmake)
report_source_check(${read} "The include rules read no source file under ${SRC_DIR}" "${broken}"
  "Include rules broken" "Include rules hold in ${read} files")
