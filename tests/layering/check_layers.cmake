# Checks that the layers are a fact of the build:
# - a source file includes headers of its own folder and of folders below it only;
# - no file outside platform/qt includes a Qt header;
# - no compiled file outside platform/qt has Qt's headers on its include path.
# Run as: cmake -DROOT=<source> -DCOMPILE_COMMANDS=<build>/compile_commands.json -P check_layers.cmake

# Lowest layer first. A folder may include its own headers and those of every folder before it.
set(layers base platform platform/qt toolkit util data forward inversion plots shell)

set(problems "")

# The layer index of a file's folder (the longest folder of the list that holds it), or -1.
function(layer_of path out)
  set(best -1)
  set(best_length 0)
  set(index 0)
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${layer}/" AND length GREATER best_length)
      set(best ${index})
      set(best_length ${length})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

set(globs "")
foreach(layer IN LISTS layers)
  list(APPEND globs "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
endforeach()
file(GLOB_RECURSE sources RELATIVE "${ROOT}" ${globs})
list(REMOVE_DUPLICATES sources)

foreach(source IN LISTS sources)
  layer_of("${source}" own)
  file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      layer_of("${CMAKE_MATCH_1}" target)
      if(target GREATER own)
        list(APPEND problems "${source} includes ${CMAKE_MATCH_1} from a layer above it")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*|Qt[A-Za-z]*/[^>]*)>" AND NOT own EQUAL 2)
      list(APPEND problems "${source} includes the Qt header ${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()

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

list(LENGTH sources checked)
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Layering broken:\n  ${text}")
endif()
message(STATUS "Layering holds: ${checked} files, ${count} compile commands")
