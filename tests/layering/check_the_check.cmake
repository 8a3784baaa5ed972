# Runs check_layers.cmake on the fixture, whose tree has one fault of each kind, and checks that it
# fails and names every fault (file and include), and nothing else.
# Run as: cmake -DCHECK=<check_layers.cmake> -DFIXTURE=<fixture folder> -P check_the_check.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -DTABLE=${FIXTURE}/layer_table.cmake -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a tree with wrong includes:\n${output}")
endif()
set(expected
    "mid/wrong.cpp includes top/c.h: mid may not include top (only low)"
    "kit/one/z.cpp includes kit/two/y.h: kit/two lies above kit/one"
    "kit/three/w.h lies in kit/three, which is in no layer of kit (one < two)"
    "low/qt.cpp includes the Qt header QWidget"
    "top may include low but includes nothing of it: take it out of its DEPENDS")
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" found)
  if(found LESS 0)
    message(FATAL_ERROR "The check did not say \"${line}\":\n${output}")
  endif()
endforeach()
# The faults are the indented lines after "Layering broken:".
string(REGEX MATCH "Layering broken:\n(  [^\n]*\n)*" block "${output}")
string(REGEX MATCHALL "\n  [^\n]+" named "${block}")
list(LENGTH named count)
list(LENGTH expected wanted)
if(NOT count EQUAL wanted)
  message(FATAL_ERROR "The check named ${count} faults, not ${wanted}:\n${output}")
endif()
