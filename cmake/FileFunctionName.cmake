# SPDX-License-Identifier: MIT
# The function a generated registry calls for one source file: the file's stem in
# CamelCase (bending_force_screen.cpp -> BendingForceScreen), so that a new
# calculator or screen is its file and nothing else.
function(tavrisk_file_function_name file out)
  get_filename_component(stem ${file} NAME_WE)
  string(REPLACE "_" ";" words ${stem})
  set(function "")
  foreach(word IN LISTS words)
    string(SUBSTRING ${word} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${word} 1 -1 rest)
    string(APPEND function ${first}${rest})
  endforeach()
  set(${out} ${function} PARENT_SCOPE)
endfunction()
