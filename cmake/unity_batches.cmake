# Source files compiled in batches: each batch is one translation unit, so the headers' inline code
# (the standard library's, Qt's, the test framework's, the rules') is compiled once per batch rather
# than once per file. TB_BATCH_SOURCES=OFF (or CMAKE_UNITY_BUILD=OFF) compiles file by file, as the
# sanitizer build does, so that every file is also compiled alone.
#
# Files in one batch share one scope, and a file's own helpers (in its unnamed namespace) meet the
# other files': a helper `Contains(list, entry)` of one file would be offered to the next file's
# `Contains(text, part)` call, and where it fits better it would be taken without a word. So a
# batch never holds two files where one defines at file level a name (a function, type, alias,
# constant or macro) that the other defines, brings in with `using`, or mentions anywhere, nor two
# where one brings in a name with `using` that the other mentions without bringing in the same. A
# mention is any word outside comments, literals and `#include` lines: a call `Name(...)` or
# `Name<T>(...)`, a function passed as an argument, a type, a value. A file that opens a namespace
# for everything after it (`using namespace` at file level) is compiled on its own, and so is one
# that defines an operator at file level (its uses do not spell its name).
#
# How a file is read. Comments, string and character literals and preprocessor lines are set aside
# (a `#define` defines its name), the bodies of namespaces are opened, and every other `{...}` is
# skipped whole: what is left are the file-level statements, each read in one of these forms, and
# it must start at the first column of its line:
#   using namespace N;                          the file is compiled on its own
#   using Name = ...;                           defines Name
#   using a::b::Name;                           brings in Name
#   namespace n = a::b;                         nothing (a second alias of n in a batch fails to compile)
#   static_assert(...);  extern ... ;           nothing (a declaration without a body)
#   CAPS_MACRO(...) [{...}]                     nothing (TEST, TEST_F, INSTANTIATE_TEST_SUITE_P...)
#   struct|class|union|enum [class] Name ...    defines Name
#   Type Name(...) ... {...} or ;               defines Name (specifiers such as static, constexpr,
#                                               inline belong to the type)
#   Type Name = ..., Other[...] = ..., Last;    defines each name; an initializer may be `{...}`
#   Type Scope::Name(...) ... or Scope::Scope(...)  nothing (a member: no call elsewhere reaches it
#                                               by its bare name)
#   Type operator...(...) ...                   the file is compiled on its own
# A `template <...>` header stands on a line of its own, and the definition below it takes one of
# the forms above. Any other file-level statement (an indented one, a one-line template, a function
# pointer...) fails the configuration, naming its file and line.
#
# When a clash gets through (the build fails in a unity_batch_*.cxx on a name two files define, or
# a call reaches another file's helper), give the helper a name unique to its file, or move it to
# the one header its users share. To see the compiler's own error for one file, configure with
# -DTB_BATCH_SOURCES=OFF.
#
# Every scanned file is a configure dependency: an edit re-runs the scan at the next build, so the
# batches never go stale.
option(TB_BATCH_SOURCES "Compile the sources in batches (cmake/unity_batches.cmake)" ON)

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

# tb_file_scope(path): reads the file at `path` as described above. Sets `defined`, `brought`,
# `used` (every name mentioned, brought in or defined), `alone` and `unread` (a "path:line: text"
# entry for each statement read in no form) in the caller's scope.
function(tb_file_scope path)
  file(READ "${path}" text)
  string(REPLACE "\r" "" text "${text}")
  # ";" separates a CMake list and brackets keep one from splitting: others stand in for them.
  string(ASCII 1 open)
  string(ASCII 2 close)
  string(ASCII 5 lb)
  string(ASCII 6 rb)
  string(REPLACE ";" "@" text "${text}")
  string(REPLACE "[" "${lb}" text "${text}")
  string(REPLACE "]" "${rb}" text "${text}")
  string(REGEX REPLACE "([0-9])'([0-9])" "\\1\\2" text "${text}")  # digit separators
  # Comments and literals, found from left to right (a "//" in a string is no comment), are marked
  # off, then emptied; a comment's line breaks stay, so that line numbers hold.
  string(REGEX REPLACE "(//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/|\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\.)*')"
    "${open}\\1${close}" text "${text}")
  if(text MATCHES "(^|[^A-Za-z0-9_])(u8|u|U|L)?R${open}\"")
    set(unread "  ${path}: a raw string literal, which the batching does not read" PARENT_SCOPE)
    return()
  endif()
  while(text MATCHES "${open}/[^${close}\n]*\n")
    string(REGEX REPLACE "(${open}/[^${close}\n]*)\n" "\n\\1" text "${text}")
  endwhile()
  string(REGEX REPLACE "${open}/[^${close}]*${close}" " " text "${text}")
  string(REGEX REPLACE "${open}(.)[^${close}]*${close}" "\\1\\1" text "${text}")
  # Every word is a use, a macro's body included: a name is reached not only by a `Name(` call but
  # as `Name<T>(...)`, as an argument (`std::sort(b, e, Less)`), a type or a value. Numbers and
  # the headers' names are none.
  string(REGEX REPLACE "(^|\n)[ \t]*#[ \t]*include[^\n]*" "\\1" mentioned "${text}")
  string(REGEX MATCHALL "[A-Za-z0-9_]+" mentioned "${mentioned}")
  list(FILTER mentioned EXCLUDE REGEX "^[0-9]")
  list(REMOVE_DUPLICATES mentioned)
  # Preprocessor lines, continued ones included.
  string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*define[ \t]+[A-Za-z_][A-Za-z0-9_]*" defines "${text}")
  list(TRANSFORM defines REPLACE ".*[ \t]" "")
  string(REPLACE "\\\n" "\n${close}" text "${text}")
  string(REGEX REPLACE "(^|\n)[ \t]*#[^\n]*" "\\1" text "${text}")
  string(REGEX REPLACE "\n${close}[^\n]*" "\n" text "${text}")

  # To name the lines of a statement it cannot read, the scan reads the file again with each line
  # starting with its number as `n`, which the skipped bodies keep (the last one inside).
  if(ARGN STREQUAL "numbered")
    string(REPLACE "\n" ";" lines "${text}")
    set(text "")
    set(n 0)
    foreach(line IN LISTS lines)
      math(EXPR n "${n} + 1")
      string(APPEND text "\n`${n}`${line}")
    endforeach()
  else()
    set(text "\n${text}")
  endif()
  string(REGEX REPLACE "[^{]+" "" opens "${text}")
  string(REGEX REPLACE "[^}]+" "" closes "${text}")
  string(LENGTH "${opens}" opens)
  string(LENGTH "${closes}" closes)
  set(space "([ \t\n]|`[0-9]+`)")
  string(REGEX REPLACE "(namespace([ \t\n]+[A-Za-z_][A-Za-z0-9_:]*)?|extern[ \t\n]*\"\")${space}*{" "@" text "${text}")
  while(text MATCHES "{[^{}]*}")
    string(REGEX REPLACE "{[^{}]*(`[0-9]+`)[^{}`]*}" "#\\1" text "${text}")
    string(REGEX REPLACE "{[^{}`]*}" "#" text "${text}")
  endwhile()
  if(text MATCHES "{" OR NOT opens EQUAL closes)
    set(unread "  ${path}: braces that do not pair up once comments, literals and preprocessor lines are set aside" PARENT_SCOPE)
    return()
  endif()
  # A body ends its statement unless a ";" or the rest of an expression follows it.
  string(REGEX REPLACE "#(${space}*)@" "\\1@" text "${text}")
  string(REGEX REPLACE "#(${space}*[^ \t\n`@,)])" "#@\\1" text "${text}")
  string(REPLACE "}" "@" text "${text}")  # the namespaces' ends
  string(REPLACE "@" ";" statements "${text}")

  set(name "[A-Za-z_][A-Za-z0-9_]*")
  set(defined ${defines})
  set(brought "")
  set(alone OFF)
  set(unread "")
  set(last 1)  # the number of the last line seen
  foreach(statement IN LISTS statements)
    string(REGEX MATCH "^${space}*" lead "${statement}")
    string(LENGTH "${lead}" length)
    string(SUBSTRING "${statement}" ${length} -1 s)
    set(line ${last})
    if(lead MATCHES "`([0-9]+)`[^`]*$")
      set(line ${CMAKE_MATCH_1})
    endif()
    if(statement MATCHES ".*`([0-9]+)`")
      set(last ${CMAKE_MATCH_1})
    endif()
    if(s STREQUAL "")
      continue()
    endif()
    set(form ON)
    set(whole "${s}")
    if(NOT lead MATCHES "[\n`]$")
      set(form OFF)  # indented, or after another statement on its line
    endif()
    # A template header on a line of its own, then the definition at the first column.
    while(form AND s MATCHES "^template[ \t]*<([^<>]|<([^<>]|<[^<>]*>)*>)*>")
      string(LENGTH "${CMAKE_MATCH_0}" length)
      string(SUBSTRING "${s}" ${length} -1 s)
      if(NOT s MATCHES "^[ \t]*(\n(`[0-9]+`)?[ \t]*)*\n(`[0-9]+`)?[^ \t\n`]")
        set(form OFF)
      endif()
    endwhile()
    string(REGEX REPLACE "`[0-9]+`" " " s "${s}")
    string(REGEX REPLACE "[ \t\n]+" " " s "${s}")
    string(STRIP "${s}" s)
    if(NOT form)
    elseif(s MATCHES "^using namespace ")
      set(alone ON)
    elseif(s MATCHES "^using (${name}) ?=")
      list(APPEND defined "${CMAKE_MATCH_1}")
    elseif(s MATCHES "^using (typename )?[A-Za-z0-9_:]*::(${name})$")
      list(APPEND brought "${CMAKE_MATCH_2}")
    elseif(s MATCHES "^(namespace ${name} ?= ?[A-Za-z0-9_:]+|static_assert ?\\(.*\\))$"
        OR (s MATCHES "^extern " AND NOT s MATCHES "#"))
    elseif(s MATCHES "^[A-Z][A-Z0-9_]* ?\\(.*\\)( #)?$")
    elseif(s MATCHES "^(struct|class|union|enum|enum class|enum struct) (${name})( final)?( ?:[^:].*)?$")
      list(APPEND defined "${CMAKE_MATCH_2}")
    elseif(s MATCHES "[A-Za-z0-9_>]::operator[^A-Za-z0-9_]")
    elseif(s MATCHES "(^|[^A-Za-z0-9_])operator[^A-Za-z0-9_]")
      set(alone ON)
    else()
      # Template arguments say nothing of the name defined.
      while(s MATCHES "<[^<>]*>")
        string(REGEX REPLACE "<[^<>]*>" "" s "${s}")
      endwhile()
      if(s MATCHES "^(${name}::)+~?${name} ?\\(")
      elseif(s MATCHES "^([A-Za-z_:][A-Za-z0-9_:]*[ *&]+)+([A-Za-z_][A-Za-z0-9_:]*::)?(${name}) ?(\\(|=|${lb}|,|#|$)")
        if(CMAKE_MATCH_2 STREQUAL "")
          list(APPEND defined "${CMAKE_MATCH_3}")
          if(NOT CMAKE_MATCH_4 STREQUAL "(")
            string(REGEX MATCHALL ", ?[*&]*${name} ?(=|${lb}|,|#|$)" others "${s}")
            list(TRANSFORM others REPLACE "^, ?[*&]*(${name}).*" "\\1")
            list(APPEND defined ${others})
          endif()
        endif()
      else()
        set(form OFF)
      endif()
    endif()
    if(NOT form)
      string(REGEX REPLACE "`[0-9]+`" " " s "${whole}")
      string(REGEX REPLACE "[ \t\n]+" " " s "${s}")
      string(STRIP "${s}" s)
      string(REPLACE "#" "{...}" s "${s}")
      string(REPLACE "${lb}" "[" s "${s}")
      string(REPLACE "${rb}" "]" s "${s}")
      list(APPEND unread "  ${path}:${line}: ${s}")
    endif()
  endforeach()
  if(unread AND NOT ARGN STREQUAL "numbered")
    tb_file_scope("${path}" numbered)
    set(unread "${unread}" PARENT_SCOPE)
    return()
  endif()
  set(used ${mentioned} ${brought} ${defined})
  list(REMOVE_DUPLICATES used)
  list(REMOVE_DUPLICATES defined)
  foreach(out defined brought used alone unread)
    set(${out} "${${out}}" PARENT_SCOPE)
  endforeach()
endfunction()

# tb_unity_groups(out size dir files...): the batch of each .cpp file, at most `size` files each,
# in the order given (files of one folder share most headers). Sets `out` to a list of
# "path=batch" entries, the batch "alone" for a file compiled on its own. Fails, naming every file
# and line it cannot read.
function(tb_unity_groups out size dir)
  set(nothing "")
  set(result "")
  set(failures "")
  set(last -1)
  foreach(source IN LISTS ARGN)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}" OUTPUT_VARIABLE path)
    tb_file_scope("${path}")
    if(unread)
      list(APPEND failures ${unread})
      continue()
    endif()
    if(alone)
      list(APPEND result "${path}=alone")
      continue()
    endif()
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
  if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "The batching of source files cannot read these file-level statements:\n"
      "${text}\nWrite each in one of the forms listed in cmake/unity_batches.cmake (at the first "
      "column; a template header on a line of its own), or configure with -DTB_BATCH_SOURCES=OFF.")
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# tb_unity_batches(target size): compiles the target's .cpp files in such batches, unless
# TB_BATCH_SOURCES or CMAKE_UNITY_BUILD is off.
function(tb_unity_batches target size)
  if(NOT TB_BATCH_SOURCES OR (DEFINED CMAKE_UNITY_BUILD AND NOT CMAKE_UNITY_BUILD))
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  tb_unity_groups(groups ${size} "${dir}" ${sources})
  foreach(entry IN LISTS groups)
    string(REGEX MATCH "^(.*)=([^=]*)$" _ "${entry}")
    # An edit to the file re-runs the configuration, and with it the scan, at the next build.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_MATCH_1}")
    if(CMAKE_MATCH_2 STREQUAL "alone")
      set_source_files_properties("${CMAKE_MATCH_1}" TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    else()
      set_source_files_properties("${CMAKE_MATCH_1}" TARGET_DIRECTORY ${target}
        PROPERTIES UNITY_GROUP "batch_${CMAKE_MATCH_2}")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
