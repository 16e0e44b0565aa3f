# Shared build helpers: warnings as errors for our own code, and test suites.

function(korvath_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
  # gcc 12 at -O3 (the release preset) flags "literal" + std::string as an overlapping memcpy
  # (gcc bug 105651): a false alarm that would stop the release build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  # The clang fuzz build is there for memory safety; its warning set differs from gcc's.
  if(KORVATH_FUZZ)
    target_compile_options(${target} PRIVATE -Wno-error)
  endif()
endfunction()

# korvath_test_suite(NAME <exe> DIR <folder> LIBS <libs...>)
# One executable per test folder (sources found recursively); CTest runs each test in its own process.
# The main comes from testsupport (tests/support/TestMain.cpp).
function(korvath_test_suite)
  cmake_parse_arguments(ARG "" "NAME;DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  korvath_defaults(${ARG_NAME})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} testsupport GTest::gtest)
  # The source tree is compiled in, so a suite run by hand finds it as well.
  target_compile_definitions(${ARG_NAME} PRIVATE KORVATH_SOURCE_TREE="${CMAKE_SOURCE_DIR}")
  korvath_discover_tests(${ARG_NAME})
endfunction()

# korvath_discover_tests(<exe> [ENVIRONMENT <NAME=value>...] [LABELS <labels...>])
# Registers the executable's GoogleTest tests, run in the build folder with the environment the
# test presets give (the content pack, the source tree, the LeakSanitizer suppressions) and any
# more variables the suite needs, so plain `ctest` in a build folder runs them as the presets do.
function(korvath_discover_tests target)
  cmake_parse_arguments(ARG "" "" "ENVIRONMENT;LABELS" ${ARGN})
  set(labels)
  if(ARG_LABELS)
    set(labels PROPERTIES LABELS ${ARG_LABELS})
  endif()
  include(GoogleTest)
  gtest_discover_tests(${target} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} ${labels} DISCOVERY_TIMEOUT 60)
  # gtest_discover_tests splits a property's list into separate arguments, so the environment is
  # set by a script of our own that ctest reads after the discovered test list.
  set(environment
    "KORVATH_RESOURCES=${KORVATH_RESOURCES_DIR}"
    "KORVATH_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    ${ARG_ENVIRONMENT})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake)
  file(WRITE ${script}
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# Adds every immediate subfolder of the current source folder that has a CMakeLists.txt.
function(korvath_add_subfolders)
  file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${entry} AND EXISTS ${entry}/CMakeLists.txt)
      add_subdirectory(${entry})
    endif()
  endforeach()
endfunction()
