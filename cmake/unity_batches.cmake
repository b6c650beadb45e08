# Source files compiled in batches: each batch is one translation unit, so the headers' inline code
# (the standard library's, Qt's, the test framework's, the rules') is compiled once per batch rather
# than once per file.
#
# Files in one batch share one scope, and a file's own helpers (in its unnamed namespace) meet the
# other files': a helper `Contains(list, entry)` of one file would be offered to the next file's
# `Contains(text, part)` call, and where it fits better it would be taken without a word. So a
# batch never holds two files where one defines at file level a name (a function, type, alias,
# constant or macro) that the other defines, brings in with `using`, or calls, nor two where one
# brings in a name with `using` that the other calls without bringing in the same. A file that
# opens a namespace for everything after it (`using namespace` at file level) is compiled on its
# own.
#
# tb_names_meet(out names list except): `out` is ON when a name of the list variable `names` is in
# the list variable `list` and not in the list variable `except`.
function(tb_names_meet out names list except)
  foreach(name IN LISTS ${names})
    if(name IN_LIST ${list} AND NOT name IN_LIST ${except})
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} OFF PARENT_SCOPE)
endfunction()

# tb_unity_groups(out size dir files...): the batch of each .cpp file, at most `size` files each,
# in the order given (files of one folder share most headers). Sets `out` to a list of
# "path=batch" entries, the batch "alone" for a file compiled on its own.
function(tb_unity_groups out size dir)
  set(nothing "")
  set(result "")
  set(last -1)
  foreach(source IN LISTS ARGN)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}" OUTPUT_VARIABLE path)
    file(READ "${path}" text)
    string(REPLACE ";" "@" text "${text}")  # a CMake list separator; "@" stands for it below
    # Lines starting at the first column: this code base does not indent namespace members.
    string(REGEX MATCHALL "(^|\n)(using namespace|#define|[A-Za-z_])[^\n]*" lines "${text}")
    set(defined "")
    set(brought "")
    set(alone OFF)
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      if(line MATCHES "^using namespace")
        set(alone ON)
      elseif(line MATCHES "^(namespace|template|extern|static_assert)")
      elseif(line MATCHES "^#define ([A-Za-z_][A-Za-z0-9_]*)")
        list(APPEND defined "${CMAKE_MATCH_1}")
      elseif(line MATCHES "^(struct|class|enum class|enum|union) ([A-Za-z_][A-Za-z0-9_]*)")
        list(APPEND defined "${CMAKE_MATCH_2}")
      elseif(line MATCHES "^using ([A-Za-z_][A-Za-z0-9_]*) *=")
        list(APPEND defined "${CMAKE_MATCH_1}")
      elseif(line MATCHES "^using [A-Za-z0-9_:]*::([A-Za-z_][A-Za-z0-9_]*) *@")
        list(APPEND brought "${CMAKE_MATCH_1}")
      elseif(line MATCHES "^[A-Za-z_][A-Za-z0-9_:<>,*& ]*[ *&]([A-Za-z_][A-Za-z0-9_]*) *(\\(|=|{|\\[|@)")
        list(APPEND defined "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    if(alone)
      list(APPEND result "${path}=alone")
      continue()
    endif()
    # Every name the file calls, brings in or defines: a batch partner may define none of them.
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]* *\\(" calls "${text}")
    list(TRANSFORM calls REPLACE " *\\($" "")
    set(used ${calls} ${brought} ${defined})
    list(REMOVE_DUPLICATES used)
    list(REMOVE_DUPLICATES defined)
    set(chosen "")
    set(batches "")
    if(last GREATER_EQUAL 0)
      foreach(g RANGE 0 ${last})
        list(APPEND batches ${g})
      endforeach()
    endif()
    foreach(g IN LISTS batches)
      if(count_${g} GREATER_EQUAL size)
        continue()
      endif()
      # Names are passed by the names of the lists that hold them.
      tb_names_meet(clash defined used_${g} nothing)
      if(NOT clash)
        tb_names_meet(clash defined_${g} used nothing)
      endif()
      if(NOT clash)
        tb_names_meet(clash brought used_${g} brought_${g})
      endif()
      if(NOT clash)
        tb_names_meet(clash brought_${g} used brought)
      endif()
      if(NOT clash)
        set(chosen ${g})
        break()
      endif()
    endforeach()
    if(chosen STREQUAL "")
      math(EXPR last "${last} + 1")
      set(chosen ${last})
      set(count_${chosen} 0)
      set(defined_${chosen} "")
      set(brought_${chosen} "")
      set(used_${chosen} "")
    endif()
    math(EXPR count_${chosen} "${count_${chosen}} + 1")
    list(APPEND defined_${chosen} ${defined})
    list(APPEND brought_${chosen} ${brought})
    list(APPEND used_${chosen} ${used})
    list(APPEND result "${path}=${chosen}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# tb_unity_batches(target size): compiles the target's .cpp files in such batches.
function(tb_unity_batches target size)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  tb_unity_groups(groups ${size} "${dir}" ${sources})
  foreach(entry IN LISTS groups)
    string(REGEX MATCH "^(.*)=([^=]*)$" _ "${entry}")
    if(CMAKE_MATCH_2 STREQUAL "alone")
      set_source_files_properties("${CMAKE_MATCH_1}" TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    else()
      set_source_files_properties("${CMAKE_MATCH_1}" TARGET_DIRECTORY ${target}
        PROPERTIES UNITY_GROUP "batch_${CMAKE_MATCH_2}")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
