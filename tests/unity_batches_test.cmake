# The batching of source files (cmake/unity_batches.cmake):
# - on a handful of files, no batch holds a file's helper beside a file that calls, defines or
#   brings in a name of it, and a file that opens a namespace for the rest, or defines an
#   operator, stays on its own;
# - a name a file mentions without calling it (a template's `Name<T>(...)`, a function passed as
#   an argument) counts as a use as well;
# - a file-level definition the scan cannot read fails the configuration, naming file and line
#   (and so does a file it cannot take apart);
# - every source of the game and its tests reads;
# - an edit after configuring moves the file to its new batch at the next build;
# - TB_BATCH_SOURCES=OFF and CMAKE_UNITY_BUILD=OFF compile file by file, without the scan.
# Run as: cmake -DROOT=<source> -DWORK=<scratch folder> -DGENERATOR=<generator>
#   [-DMAKE_PROGRAM=<its program>] -P <this file>
cmake_minimum_required(VERSION 3.25)
foreach(setting ROOT WORK GENERATOR)
  if(NOT ${setting})
    message(FATAL_ERROR "${setting} is not set")
  endif()
endforeach()
include(${ROOT}/cmake/unity_batches.cmake)
set(dir ${ROOT}/tests/fixtures/unity)
set(failures "")

tb_unity_groups(groups 2 "${dir}" helper.cpp caller.cpp other.cpp twin.cpp brought.cpp opens.cpp plain.cpp
  prints.cpp notes.txt)
foreach(entry IN LISTS groups)
  string(REGEX MATCH "^.*/([a-z]+)\\.cpp=(.*)$" _ "${entry}")
  set(batch_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()
macro(expect file batch why)
  if(NOT "${batch_${file}}" STREQUAL "${batch}")
    list(APPEND failures "${file}.cpp is in batch '${batch_${file}}', expected '${batch}': ${why}")
  endif()
endmacro()
expect(helper 0 "the first file opens the first batch")
expect(caller 1 "it calls Contains, which helper.cpp defines in its unnamed namespace")
expect(other 0 "it shares no name with helper.cpp")
expect(twin 2 "it defines Contains as helper.cpp does, and caller.cpp calls it")
expect(brought 3 "it brings in a Contains that helper.cpp defines and caller.cpp calls")
expect(opens alone "its using namespace reaches every file after it")
expect(plain 1 "the first batch is full, and it shares no name with caller.cpp")
expect(prints alone "its operator<< would meet every << after it")
list(LENGTH groups n)
if(NOT n EQUAL 8)
  list(APPEND failures "${n} files batched, expected the 8 .cpp files")
endif()

# Uses that are no plain `Name(` call.
tb_unity_groups(groups 8 "${dir}" scaled.cpp scaled_call.cpp less.cpp sorts.cpp)
foreach(entry IN LISTS groups)
  string(REGEX MATCH "^.*/([a-z_]+)\\.cpp=(.*)$" _ "${entry}")
  set(batch_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()
expect(scaled 0 "the first file opens the first batch")
expect(scaled_call 1 "it calls Scaled<int>, a template scaled.cpp defines in its unnamed namespace")
expect(less 0 "it shares no name with scaled.cpp")
expect(sorts 1 "it passes Less to std::sort, and less.cpp defines Less in its unnamed namespace")

# Every source the build batches reads (a failure names the file and line).
file(GLOB_RECURSE sources ${ROOT}/src/*.cpp ${ROOT}/tests/*.cpp)
list(FILTER sources EXCLUDE REGEX "^${ROOT}/tests/fixtures/")
tb_unity_groups(groups 8 "${ROOT}" ${sources})

# The fixture project (tests/fixtures/unity/project) over the .cpp files of a scratch folder.
file(REMOVE_RECURSE "${WORK}")
set(make "")
if(MAKE_PROGRAM)
  set(make -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
function(configure case out) # configure CASE OUT [-D...]: the project's output and exit code
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${dir}/project -B ${WORK}/${case}/build -G ${GENERATOR}
      ${make} -DROOT=${ROOT} -DDIR=${WORK}/${case}/src ${ARGN}
    OUTPUT_VARIABLE text ERROR_VARIABLE text RESULT_VARIABLE code)
  set(${out} "${text}" PARENT_SCOPE)
  set(${out}_code ${code} PARENT_SCOPE)
endfunction()
function(sources case) # sources CASE FILE...: copies the fixture files into the case's folder
  file(MAKE_DIRECTORY ${WORK}/${case}/src)
  foreach(file IN LISTS ARGN)
    file(COPY ${dir}/${file} DESTINATION ${WORK}/${case}/src)
  endforeach()
endfunction()

# Statements the scan cannot read, beside a helper they would clash with, and files it cannot
# take apart: each case names the file (and line) the failure must name.
foreach(case IN ITEMS "indented.cpp:7" "template_line.cpp:7" "raw_string.cpp" "branches.cpp")
  string(REGEX MATCH "^[a-z_]+\\.cpp" file "${case}")
  sources(${file} helper.cpp ${file})
  configure(${file} out)
  if(out_code EQUAL 0 OR NOT out MATCHES "/${case}: ")
    list(APPEND failures "configuring with ${file} should fail, naming ${case}:\n${out}")
  endif()
endforeach()

# A call added after configuring: the next build re-runs the scan.
sources(stale helper.cpp other.cpp)
configure(stale out)
if(NOT out MATCHES "other.cpp: batch_0")
  list(APPEND failures "other.cpp should share the first batch with helper.cpp:\n${out}")
endif()
file(APPEND ${WORK}/stale/src/other.cpp "bool Calls() { return tb::Contains({}, \"\"); }\n")
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/stale/build
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT out MATCHES "other.cpp: batch_1")
  list(APPEND failures "after other.cpp calls Contains, the build should move it to a batch of its own:\n${out}")
endif()

# Either switch compiles file by file, and skips the scan (which would fail on this file).
sources(off indented.cpp)
foreach(switch IN ITEMS -DTB_BATCH_SOURCES=OFF -DCMAKE_UNITY_BUILD=OFF)
  file(REMOVE_RECURSE ${WORK}/off/build)
  configure(off out ${switch})
  if(NOT out_code EQUAL 0 OR NOT out MATCHES "batched: OFF")
    list(APPEND failures "${switch} should compile file by file:\n${out}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
