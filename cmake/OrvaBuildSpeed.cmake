# What a build costs: debug information only as much as asked for, unity builds, lld as the
# linker and the programs' debug information compressed. Included by the top CMakeLists.txt and by
# fuzz/CMakeLists.txt before their targets.
#
# ORVA_DEBUG_INFO: none (-g0), lines (-g1: line numbers for sanitizer and crash stack traces, the
# default) or full (-g: variables and types for a debugger). It overrides the -g of the build type.
set(ORVA_DEBUG_INFO lines CACHE STRING "Debug information: none, lines (-g1) or full (-g)")
set_property(CACHE ORVA_DEBUG_INFO PROPERTY STRINGS none lines full)
if(ORVA_DEBUG_INFO STREQUAL "none")
  add_compile_options(-g0)
elseif(ORVA_DEBUG_INFO STREQUAL "lines")
  add_compile_options(-g1)
elseif(ORVA_DEBUG_INFO STREQUAL "full")
  add_compile_options(-g)
else()
  message(FATAL_ERROR "ORVA_DEBUG_INFO is none, lines or full, not '${ORVA_DEBUG_INFO}'")
endif()

# Unity builds: each target compiles its sources in batches of a few files, each batch one
# translation unit, so the common headers are read once per batch. On unless asked otherwise
# (-DCMAKE_UNITY_BUILD=OFF) or building for a debugger (ORVA_DEBUG_INFO=full). Files of one
# target share a batch, so two file-local helpers of the same name clash: docs/conventions.md says
# how to mend that.
if(NOT DEFINED CACHE{CMAKE_UNITY_BUILD})
  if(ORVA_DEBUG_INFO STREQUAL "full")
    set(CMAKE_UNITY_BUILD OFF)
  else()
    set(CMAKE_UNITY_BUILD ON)
  endif()
endif()
if(NOT DEFINED CACHE{CMAKE_UNITY_BUILD_BATCH_SIZE})
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()
# The test programs' batches are larger: their files are long test bodies of expanded check macros
# whose templates (GoogleTest's, the standard containers') each batch instantiates again. A test
# batch of 48 files compiles in about three quarters of the time of three batches of 16.
set(ORVA_TEST_UNITY_BATCH_SIZE 48 CACHE STRING "Files per unity batch of a test program")

# Precompiled headers: the standard library's headers that most files include (and GoogleTest's in
# the test programs, Qt's in orva_platform_qt) are compiled once per target rather than once per
# unity batch. orva_add_library and orva_add_test_folder name them. clang's save about a third of a
# test batch's time; GCC's saved under a tenth and take 120 MB a target, so GCC builds without them.
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them in either.
if(NOT DEFINED CACHE{CMAKE_DISABLE_PRECOMPILE_HEADERS} AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()
set(ORVA_PRECOMPILED_STANDARD_HEADERS
  <algorithm> <array> <cmath> <complex> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
  <fstream> <functional> <limits> <memory> <optional> <set> <span> <sstream> <string> <string_view>
  <utility> <vector>)
set(ORVA_PRECOMPILED_TEST_HEADERS ${ORVA_PRECOMPILED_STANDARD_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)

# lld links in a fraction of the time of the default linker (tools/setup installs it).
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ORVA_HAVE_LLD)
if(ORVA_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# The programs' debug information compressed (zlib) as they are linked: it is most of each test and
# benchmark program, and each holds its own copy of the libraries' line tables. Debuggers and the
# sanitizers' symbolizer read it as it is; a link costs a fraction of a second more.
check_linker_flag(CXX -Wl,--compress-debug-sections=zlib ORVA_HAVE_COMPRESSED_DEBUG_LINK)
if(ORVA_HAVE_COMPRESSED_DEBUG_LINK AND NOT ORVA_DEBUG_INFO STREQUAL "none")
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()
