# orva_add_library(<folder> [NAME <target>] [EXCLUDE <subfolder>...] [DEPENDS lib...]
#                  [PRIVATE_DEPENDS lib...] [LAYERS <subfolder>...])
# Builds every .cpp file under <folder>/ into the static library orva_<folder> (or <target>),
# leaving out the .cpp files under the listed subfolders (a subfolder that is a library of its own).
# DEPENDS are seen by every user of the library; PRIVATE_DEPENDS only by the library's own sources.
# Headers are included by their path from the repository root: #include "base/fixed_text.h".
# The DEPENDS that are source folders' libraries are also what the folder's files may include
# (the layer table, see orva_write_layer_table); LAYERS are the folder's sub-folders, lowest
# first: a file of one may include headers of its own sub-folder and of those before it.
function(orva_add_library folder)
  cmake_parse_arguments(ARG "" "NAME" "EXCLUDE;DEPENDS;PRIVATE_DEPENDS;LAYERS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  foreach(subfolder IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${folder}/${subfolder}/")
  endforeach()
  if(ARG_NAME)
    set(target ${ARG_NAME})
  else()
    set(target orva_${folder})
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS} orva_warnings)
  target_precompile_headers(${target} PRIVATE ${ORVA_PRECOMPILED_STANDARD_HEADERS})
  set_property(GLOBAL APPEND PROPERTY ORVA_FOLDERS "${folder}")
  set_property(GLOBAL PROPERTY ORVA_FOLDER_OF_${target} "${folder}")
  set_property(GLOBAL PROPERTY ORVA_DEPENDS_OF_${target} "${ARG_DEPENDS}")
  set_property(GLOBAL PROPERTY ORVA_LAYERS_OF_${target} "${ARG_LAYERS}")
  set_property(GLOBAL APPEND PROPERTY ORVA_FOLDER_TARGETS "${target}")
endfunction()

# orva_write_layer_table(<file>)
# Writes the layer table of the folders made so far for tests/layering/check_layers.cmake: the
# folders, what each may include (its DEPENDS that are folders' libraries) and its sub-layers.
function(orva_write_layer_table file)
  get_property(folders GLOBAL PROPERTY ORVA_FOLDERS)
  get_property(targets GLOBAL PROPERTY ORVA_FOLDER_TARGETS)
  set(text "# Written by orva_write_layer_table (cmake/OrvaLibrary.cmake) from the orva_add_library calls.\n")
  string(APPEND text "set(ORVA_FOLDERS ${folders})\n")
  foreach(target IN LISTS targets)
    get_property(folder GLOBAL PROPERTY ORVA_FOLDER_OF_${target})
    get_property(depends GLOBAL PROPERTY ORVA_DEPENDS_OF_${target})
    get_property(layers GLOBAL PROPERTY ORVA_LAYERS_OF_${target})
    set(may_include "")
    foreach(dependency IN LISTS depends)
      get_property(included GLOBAL PROPERTY ORVA_FOLDER_OF_${dependency})
      if(included)
        list(APPEND may_include "${included}")
      endif()
    endforeach()
    string(REPLACE "/" "_" key "${folder}")
    string(APPEND text "set(ORVA_MAY_INCLUDE_${key} ${may_include})\nset(ORVA_SUBLAYERS_${key} ${layers})\n")
  endforeach()
  file(WRITE "${file}" "${text}")
endfunction()

# orva_embed_resources(<target> <folder> <function>)
# Compiles every file of <folder> into the static library <target>: the generated source defines
# orva::<function>(), which returns the files as a span of orva::EmbeddedFile (name, text), sorted
# by name (toolkit/resources/embedded_file.h). The .rc files are checked first (tools/rc_check): a
# malformed dialog template, extras block or statement stops the build with its file and line.
function(orva_embed_resources target folder function)
  file(GLOB files CONFIGURE_DEPENDS "${folder}/*")
  list(SORT files)
  file(GLOB resource_texts CONFIGURE_DEPENDS "${folder}/*.rc")
  set(generated "${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded.cpp")
  # The list travels on the command line with "|" between the names.
  string(REPLACE ";" "|" joined "${files}")
  add_custom_command(
    OUTPUT "${generated}"
    COMMAND $<TARGET_FILE:orva_rc_check> ${resource_texts}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${generated} -DFUNCTION=${function} "-DFILES=${joined}"
            -P "${PROJECT_SOURCE_DIR}/cmake/EmbedResources.cmake"
    DEPENDS ${files} orva_rc_check "${PROJECT_SOURCE_DIR}/cmake/EmbedResources.cmake"
    COMMENT "Embedding the resources of ${folder}"
    VERBATIM)
  add_library(${target} STATIC "${generated}")
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
endfunction()

# orva_add_test_folder(<folder> <library>... [ENVIRONMENT <VAR=value>...] [ALONE <file>...])
# Builds every *_test.cpp file under tests/<folder>/ into one test program, registers its GoogleTest
# suites with CTest in groups of test files (each case on its own when ORVA_TEST_GROUP_CASES is 0)
# and labels them with the folder's name. The ALONE files (relative to the folder, without
# "_test.cpp") run in a process of their own.
function(orva_add_test_folder folder)
  cmake_parse_arguments(ARG "" "" "ENVIRONMENT;ALONE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
  set(target ${folder}_tests)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_UNPARSED_ARGUMENTS} GTest::gtest_main GTest::gmock orva_warnings)
  # The test programs are compiled with the same flags, so the first one's precompiled header serves
  # them all (one file of some 26 MB instead of one per program).
  get_property(header_donor GLOBAL PROPERTY ORVA_TEST_PRECOMPILED_HEADER_TARGET)
  if(header_donor)
    target_precompile_headers(${target} REUSE_FROM ${header_donor})
  else()
    target_precompile_headers(${target} PRIVATE ${ORVA_PRECOMPILED_TEST_HEADERS})
    set_property(GLOBAL PROPERTY ORVA_TEST_PRECOMPILED_HEADER_TARGET ${target})
  endif()
  # A position-dependent program: the loader has none of its own relocations to apply at each start
  # (most of an instrumented test program's start-up, which every CTest test pays).
  target_link_options(${target} PRIVATE -no-pie)
  # The tests' own code is compiled without optimisation in every build (the libraries keep theirs):
  # the libraries do the work a test run spends its time on, and the test files, with their long
  # test bodies of expanded check macros, are most of the compiler's work (a third less at -O0 than
  # at -O1, for a test run some 5 % longer).
  target_compile_options(${target} PRIVATE -O0)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${ORVA_TEST_UNITY_BATCH_SIZE})
  set(properties LABELS ${folder})
  if(ARG_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  if(ORVA_TEST_GROUP_CASES GREATER 0)
    orva_add_suite_tests(${target} ${folder} "${PROJECT_SOURCE_DIR}/tests" "${ARG_ENVIRONMENT}" "${ARG_ALONE}")
  else()
    gtest_discover_tests(${target}
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}/tests"
      PROPERTIES ${properties}
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# orva_add_suite_tests(<target> <label> <working directory> <environment list> <alone list>)
# Registers the GoogleTest suites of the test program <target> with CTest in groups, one process per
# group: the suites of one test file together, files joined until a group holds ORVA_TEST_GROUP_CASES
# cases. The suites are listed after each build of the program (cmake/OrvaSuiteTests.cmake) and
# read by CTest when it starts; before the first build the program stands as one failing test.
function(orva_add_suite_tests target label working_directory environment alone)
  set(suites_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  string(REPLACE ";" "|" joined_environment "${environment}")
  string(REPLACE ";" "|" joined_alone "${alone}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:${target}> -DOUTPUT=${suites_file} -DPREFIX=${label}
            -DLABEL=${label} -DWORKING_DIRECTORY=${working_directory} "-DENVIRONMENT=${joined_environment}"
            -DGROUP_CASES=${ORVA_TEST_GROUP_CASES} "-DALONE=${joined_alone}"
            -P "${PROJECT_SOURCE_DIR}/cmake/OrvaSuiteTests.cmake"
    COMMENT "Listing the test suites of ${target}"
    VERBATIM)
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  file(WRITE "${include_file}"
    "if(EXISTS [==[${suites_file}]==])\n"
    "  include([==[${suites_file}]==])\n"
    "else()\n"
    "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
