# SPDX-License-Identifier: MIT
# The rule that gives the diagrams their colours on paper (cmake/DiagramsForPaper.cmake),
# on the cases the diagrams do not all show: three-digit colours, names, upper case,
# blanks around "=" and ":", a colour not in the table, and texts that only look
# like a colour (a longer word before the property, more digits after the colour).
# Run by CTest as cmake -DROOT=<source dir> -P tests/diagrams_for_paper_test.cmake.
cmake_minimum_required(VERSION 3.25)
include(${ROOT}/cmake/DiagramsForPaper.cmake)
tavrisk_read_print_colours(${ROOT}/assets/diagram_print_colours.txt keys values)

set(screen [=[<g stroke="#FF0" fill="white" style="stroke: yellow;fill:#FFFFFF"><path stroke="#123456" xfill="white" fill="#ff00001" stop-color = "#00FF00" color:Red fill="#ff0g"/></g>]=])
set(expected [=[<g stroke="#6b5500" fill="#000000" style="stroke: #6b5500;fill:#000000"><path stroke="#123456" xfill="white" fill="#ff00001" stop-color = "#007a00" color:#e00000 fill="#ff0g"/></g>]=])
tavrisk_diagram_for_paper("${screen}" "${keys}" "${values}" paper)
if(NOT paper STREQUAL expected)
  message(FATAL_ERROR "For paper:\n  ${screen}\ngave\n  ${paper}\nnot\n  ${expected}")
endif()

