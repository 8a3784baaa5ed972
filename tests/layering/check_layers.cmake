# Checks that the layers are a fact of the build:
# - a source file includes headers of its own folder and of the folders its folder may include
#   (the DEPENDS of its library, as the table written at configure time lists them), and each
#   folder includes something of every folder it may include, so the links are the real ones;
# - in a folder with sub-layers (the toolkit), a file includes headers of its own sub-folder and
#   of the sub-folders before it only;
# - no file outside platform/qt includes a Qt header;
# - no compiled file outside platform/qt has Qt's headers on its include path.
# Run as: cmake -DROOT=<source> -DTABLE=<build>/layer_table.cmake
#               [-DCOMPILE_COMMANDS=<build>/compile_commands.json] -P check_layers.cmake
# The table sets ORVA_FOLDERS, and for each folder F (with "/" written "_") ORVA_MAY_INCLUDE_F and
# ORVA_SUBLAYERS_F.

cmake_minimum_required(VERSION 3.25)
include("${TABLE}")

set(problems "")

function(key_of folder out)
  string(REPLACE "/" "_" key "${folder}")
  set(${out} "${key}" PARENT_SCOPE)
endfunction()

# The folder of the table that holds a path (the longest that does), or "" for none.
function(folder_of path out)
  set(best "")
  set(best_length 0)
  foreach(folder IN LISTS ORVA_FOLDERS)
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${folder}/" AND length GREATER best_length)
      set(best "${folder}")
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# The position of a path's sub-folder in its folder's sub-layers, -1 when it is in none of them;
# name gets the sub-folder.
function(sublayer_of folder path out name)
  key_of("${folder}" key)
  string(LENGTH "${folder}/" length)
  string(SUBSTRING "${path}" ${length} -1 rest)
  string(FIND "${rest}" "/" slash)
  set(sub "")
  if(slash GREATER 0)
    string(SUBSTRING "${rest}" 0 ${slash} sub)
  endif()
  list(FIND ORVA_SUBLAYERS_${key} "${sub}" index)
  set(${out} ${index} PARENT_SCOPE)
  set(${name} "${folder}/${sub}" PARENT_SCOPE)
endfunction()

set(globs "")
foreach(folder IN LISTS ORVA_FOLDERS)
  list(APPEND globs "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
endforeach()
file(GLOB_RECURSE sources RELATIVE "${ROOT}" ${globs})
list(REMOVE_DUPLICATES sources)
list(SORT sources)

foreach(source IN LISTS sources)
  folder_of("${source}" own)
  key_of("${own}" own_key)
  set(layered FALSE)
  if(ORVA_SUBLAYERS_${own_key})
    set(layered TRUE)
    sublayer_of("${own}" "${source}" own_index own_sub)
    if(own_index LESS 0)
      list(JOIN ORVA_SUBLAYERS_${own_key} " < " order)
      list(APPEND problems "${source} lies in ${own_sub}, which is in no layer of ${own} (${order})")
    endif()
  endif()
  file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      folder_of("${header}" target)
      if(target STREQUAL "")
        continue()
      elseif(target STREQUAL own)
        if(layered AND own_index GREATER_EQUAL 0)
          sublayer_of("${own}" "${header}" target_index target_sub)
          if(target_index GREATER own_index)
            list(APPEND problems "${source} includes ${header}: ${target_sub} lies above ${own_sub}")
          elseif(target_index LESS 0)
            list(APPEND problems "${source} includes ${header}: ${target_sub} is in no layer of ${own}")
          endif()
        endif()
      elseif(target IN_LIST ORVA_MAY_INCLUDE_${own_key})
        key_of("${target}" target_key)
        set(used_${own_key}_${target_key} TRUE)
      else()
        list(JOIN ORVA_MAY_INCLUDE_${own_key} ", " allowed)
        list(APPEND problems "${source} includes ${header}: ${own} may not include ${target} (only ${allowed})")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*|Qt[A-Za-z]*/[^>]*)>" AND NOT own STREQUAL "platform/qt")
      list(APPEND problems "${source} includes the Qt header ${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()

# Every folder a folder may include is one it includes: its library's links are its real needs.
foreach(folder IN LISTS ORVA_FOLDERS)
  key_of("${folder}" key)
  foreach(target IN LISTS ORVA_MAY_INCLUDE_${key})
    key_of("${target}" target_key)
    if(NOT used_${key}_${target_key})
      list(APPEND problems "${folder} may include ${target} but includes nothing of it: take it out of its DEPENDS")
    endif()
  endforeach()
endforeach()

set(count 0)
if(COMPILE_COMMANDS)
  file(READ "${COMPILE_COMMANDS}" commands)
  string(JSON count LENGTH "${commands}")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON file GET "${commands}" ${i} file)
  # A unity build compiles orva_platform_qt's sources as batches in its own target folder.
  if(file MATCHES "/platform/qt/|/orva_platform_qt\\.dir/")
      continue()
    endif()
    string(JSON command ERROR_VARIABLE no_command GET "${commands}" ${i} command)
    if(no_command)
      string(JSON command GET "${commands}" ${i} arguments)
    endif()
    if(command MATCHES "[/ ]Qt[A-Za-z]*[/ ]|qt6/Qt|/QtCore|/QtWidgets|/QtGui")
      list(APPEND problems "${file} is compiled with Qt's headers on its include path")
    endif()
  endforeach()
endif()

list(LENGTH sources checked)
if(problems)
  # One line per fault, unwrapped, then the failure.
  list(JOIN problems "\n  " text)
  message(NOTICE "Layering broken:\n  ${text}")
  list(LENGTH problems faults)
  message(FATAL_ERROR "Faults found: ${faults}")
endif()
message(STATUS "Layering holds: ${checked} files, ${count} compile commands")
