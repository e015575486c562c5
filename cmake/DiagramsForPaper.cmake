# SPDX-License-Identifier: MIT
# The diagrams as paper gets them: the calculation sheet printed or saved as PDF on
# the desktop, printed from the Web page. The screens draw on black; paper gets
# every colour of a fill, a stroke or a style swapped by the table
# assets/diagram_print_colours.txt (a colour not in it stays), the drawing itself,
# and so its text, untouched. This file is the one place that rule is applied: the
# desktop compiles its output in (":/diagrams/paper/"), the Web build puts it in
# the page.
#
# Included, it defines tavrisk_diagrams_for_paper(<out dir> <variable>): a build
# step writing <out dir>/diagram_*.svg from every assets/diagram_*.svg, their paths
# in <variable>. Run as a script,
#   cmake -DASSETS=<assets dir> -DOUT=<out dir> -P DiagramsForPaper.cmake
# it writes them.

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

set(TAVRISK_DIAGRAMS_FOR_PAPER_SCRIPT ${CMAKE_CURRENT_LIST_FILE})
get_filename_component(TAVRISK_DIAGRAMS_FOR_PAPER_ASSETS ${CMAKE_CURRENT_LIST_DIR}/../assets ABSOLUTE)

# The table: `keys` the colours as the screens draw them (#rrggbb in lower case, or a
# CSS name in lower case), `values` the colours printed, at the same places.
function(tavrisk_read_print_colours table keys_var values_var)
  # Lines of the file as a list: its own semicolons (a comment's mark) first put
  # aside as a character the table never holds.
  file(READ ${table} text)
  string(ASCII 1 semicolon)
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(hex "[0-9a-fA-F]")
  set(hex6 "#${hex}${hex}${hex}${hex}${hex}${hex}")
  set(keys)
  set(values)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" entry)
    if(line MATCHES "^${semicolon}" OR NOT entry MATCHES "^(${hex6}|[a-zA-Z]+)[ \t]+(${hex6})([^0-9a-zA-Z_].*)?$")
      continue()
    endif()
    string(TOLOWER "${CMAKE_MATCH_1}" key)
    string(TOLOWER "${CMAKE_MATCH_2}" value)
    list(APPEND keys "${key}")
    list(APPEND values "${value}")
  endforeach()
  set(${keys_var} "${keys}" PARENT_SCOPE)
  set(${values_var} "${values}" PARENT_SCOPE)
endfunction()

# `svg` for paper, into `out_var`. A colour stands after `fill`, `stroke`,
# `stop-color` or `color` (a whole word) and `="` or `:`: six or three hexadecimal
# digits ending there ("#ff0" is "#ffff00"), or a name.
function(tavrisk_diagram_for_paper svg keys values out_var)
  set(ws "[ \t\r\n]*")
  set(hex "[0-9a-fA-F]")
  set(pattern "(fill|stroke|stop-color|color)(${ws}=${ws}\"|${ws}:${ws})")
  string(APPEND pattern "(#${hex}${hex}${hex}${hex}${hex}${hex}|#${hex}${hex}${hex}|[a-zA-Z]+)")
  set(paper "")
  set(rest "${svg}")
  while(TRUE)
    string(REGEX MATCH "${pattern}" found "${rest}")
    if(found STREQUAL "")
      break()
    endif()
    set(property "${CMAKE_MATCH_1}")
    set(between "${CMAKE_MATCH_2}")
    set(colour "${CMAKE_MATCH_3}")
    # The first place the text occurs is where it matched: an earlier one would
    # have matched first.
    string(FIND "${rest}" "${found}" at)
    string(LENGTH "${found}" length)
    math(EXPR end "${at} + ${length}")
    # A word ends before the property, and a hexadecimal colour ends with its digits.
    set(whole TRUE)
    if(at GREATER 0)
      math(EXPR before "${at} - 1")
      string(SUBSTRING "${rest}" ${before} 1 previous)
      if(previous MATCHES "[0-9a-zA-Z_]")
        set(whole FALSE)
      endif()
    endif()
    string(SUBSTRING "${rest}" ${end} 1 next)
    if(colour MATCHES "^#" AND next MATCHES "[0-9a-zA-Z_]")
      set(whole FALSE)
    endif()
    if(NOT whole)
      # Not a colour of this rule: on from the next character.
      math(EXPR skip "${at} + 1")
      string(SUBSTRING "${rest}" 0 ${skip} kept)
      string(APPEND paper "${kept}")
      string(SUBSTRING "${rest}" ${skip} -1 rest)
      continue()
    endif()
    string(TOLOWER "${colour}" key)
    if(key MATCHES "^#(.)(.)(.)$")
      set(key "#${CMAKE_MATCH_1}${CMAKE_MATCH_1}${CMAKE_MATCH_2}${CMAKE_MATCH_2}${CMAKE_MATCH_3}${CMAKE_MATCH_3}")
    endif()
    list(FIND keys "${key}" index)
    if(index GREATER_EQUAL 0)
      list(GET values ${index} colour)
    endif()
    string(SUBSTRING "${rest}" 0 ${at} kept)
    string(APPEND paper "${kept}${property}${between}${colour}")
    string(SUBSTRING "${rest}" ${end} -1 rest)
  endwhile()
  string(APPEND paper "${rest}")
  set(${out_var} "${paper}" PARENT_SCOPE)
endfunction()

# Every diagram of `assets` for paper, into `out`.
function(tavrisk_write_diagrams_for_paper assets out)
  tavrisk_read_print_colours(${assets}/diagram_print_colours.txt keys values)
  file(GLOB diagrams ${assets}/diagram_*.svg)
  file(MAKE_DIRECTORY ${out})
  foreach(diagram IN LISTS diagrams)
    get_filename_component(name ${diagram} NAME)
    file(READ ${diagram} svg)
    tavrisk_diagram_for_paper("${svg}" "${keys}" "${values}" paper)
    file(WRITE ${out}/${name} "${paper}")
  endforeach()
endfunction()

function(tavrisk_diagrams_for_paper out outputs_var)
  set(assets ${TAVRISK_DIAGRAMS_FOR_PAPER_ASSETS})
  file(GLOB diagrams CONFIGURE_DEPENDS ${assets}/diagram_*.svg)
  set(outputs)
  foreach(diagram IN LISTS diagrams)
    get_filename_component(name ${diagram} NAME)
    list(APPEND outputs ${out}/${name})
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -DASSETS=${assets} -DOUT=${out} -P ${TAVRISK_DIAGRAMS_FOR_PAPER_SCRIPT}
    DEPENDS ${diagrams} ${assets}/diagram_print_colours.txt ${TAVRISK_DIAGRAMS_FOR_PAPER_SCRIPT}
    COMMENT "The diagrams as paper gets them"
    VERBATIM)
  set(${outputs_var} ${outputs} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT ASSETS OR NOT OUT)
    message(FATAL_ERROR "usage: cmake -DASSETS=<assets dir> -DOUT=<out dir> -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  tavrisk_write_diagrams_for_paper(${ASSETS} ${OUT})
endif()
