# Run with cmake -P after a test program is built: lists the program's GoogleTest suites with the
# file of each and writes the CTest lines that run them in groups, one process per group.
# The suites of one test file always run together; the files, in the order of their paths, are
# joined into one group until it holds GROUP_CASES cases (a file with more is a group of its own,
# and so is each file of ALONE, joined by "|": the files whose cases need a process of their own).
# A group is named after its files, relative to the label's folder and without "_test.cpp":
# "<prefix>:<file>" or "<prefix>:<first file>..<last file>" (the files whose paths sort between).
# EXECUTABLE, OUTPUT, PREFIX (the test names' prefix), LABEL, WORKING_DIRECTORY, ENVIRONMENT (the
# variables as VAR=value, joined by "|"), GROUP_CASES, ALONE.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" environment "${ENVIRONMENT}")
string(REPLACE "|" ";" alone "${ALONE}")
set(listing_file "${OUTPUT}.json")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} "${EXECUTABLE}" --gtest_list_tests
                        "--gtest_output=json:${listing_file}"
                WORKING_DIRECTORY "${WORKING_DIRECTORY}"
                OUTPUT_QUIET RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${result}):\n${errors}")
endif()
file(READ "${listing_file}" listing)
file(REMOVE "${listing_file}")

# One entry per suite, "<file> <position> <suite> <cases>", sorted by file and then by the suite's
# position in the listing. A suite belongs to the file of its first case.
string(JSON suite_count LENGTH "${listing}" testsuites)
if(suite_count EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} lists no test suite")
endif()
math(EXPR last_suite "${suite_count} - 1")
set(entries "")
foreach(position RANGE ${last_suite})
  # Each look-up reads the whole text: the suite's own part is taken out once.
  string(JSON listed GET "${listing}" testsuites ${position})
  string(JSON suite GET "${listed}" name)
  string(JSON cases GET "${listed}" tests)
  string(JSON file GET "${listed}" testsuite 0 file)
  cmake_path(IS_PREFIX WORKING_DIRECTORY "${file}" NORMALIZE in_tests)
  if(in_tests)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY "${WORKING_DIRECTORY}/${LABEL}")
  endif()
  string(REGEX REPLACE "_test\\.cpp$" "" file "${file}")
  string(LENGTH "0000${position}" digits)
  math(EXPR skip "${digits} - 5")
  string(SUBSTRING "0000${position}" ${skip} 5 padded_position)
  list(APPEND entries "${file} ${padded_position} ${suite} ${cases}")
endforeach()
list(SORT entries)

set(script "")
# Appends the CTest lines of the group gathered so far.
macro(write_group)
  if(group_first_file STREQUAL group_last_file)
    set(name "${PREFIX}:${group_first_file}")
  else()
    set(name "${PREFIX}:${group_first_file}..${group_last_file}")
  endif()
  list(JOIN group_suites ":" filter)
  string(APPEND script
    "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==] "
    "LABELS [==[${LABEL}]==] ENVIRONMENT [==[${environment}]==])\n")
endmacro()

# The cases of each file first, so that a file is joined to a group only when all of it fits.
foreach(entry IN LISTS entries)
  string(REPLACE " " ";" fields "${entry}")
  list(GET fields 0 file)
  list(GET fields 3 cases)
  string(MAKE_C_IDENTIFIER "${file}" key)
  if(NOT DEFINED cases_of_${key})
    set(cases_of_${key} 0)
  endif()
  math(EXPR cases_of_${key} "${cases_of_${key}} + ${cases}")
  if(file IN_LIST alone)
    math(EXPR cases_of_${key} "${GROUP_CASES} + 1")
  endif()
endforeach()

set(group_suites "")
set(group_cases 0)
set(group_last_file "")
foreach(entry IN LISTS entries)
  string(REPLACE " " ";" fields "${entry}")
  list(GET fields 0 file)
  list(GET fields 2 suite)
  if(NOT file STREQUAL group_last_file)
    string(MAKE_C_IDENTIFIER "${file}" key)
    math(EXPR joined "${group_cases} + ${cases_of_${key}}")
    if(group_suites AND joined GREATER GROUP_CASES)
      write_group()
      set(group_suites "")
      set(group_cases 0)
    endif()
    if(NOT group_suites)
      set(group_first_file "${file}")
    endif()
    set(group_last_file "${file}")
    math(EXPR group_cases "${group_cases} + ${cases_of_${key}}")
  endif()
  list(APPEND group_suites "${suite}.*")
endforeach()
write_group()
file(WRITE "${OUTPUT}" "${script}")
