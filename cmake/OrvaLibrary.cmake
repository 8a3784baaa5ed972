# orva_add_library(<folder> [DEPENDS lib...])
# Builds every .cpp file under <folder>/ into the static library orva_<folder>.
# Headers are included by their path from the repository root: #include "util/fixed_text.h".
function(orva_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  set(target orva_${folder})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} PRIVATE orva_warnings)
endfunction()

# orva_add_test_folder(<folder> <library>...)
# Builds every *_test.cpp file under tests/<folder>/ into one test program, registers each
# test case with CTest and labels it with the folder's name.
function(orva_add_test_folder folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
  set(target ${folder}_tests)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest_main GTest::gmock orva_warnings)
  gtest_discover_tests(${target}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}/tests"
    PROPERTIES LABELS ${folder}
    DISCOVERY_TIMEOUT 60)
endfunction()
