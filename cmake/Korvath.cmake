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
  # A test property takes one variable only (gtest discovery splits lists), so the source tree is compiled in.
  target_compile_definitions(${ARG_NAME} PRIVATE KORVATH_SOURCE_TREE="${CMAKE_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${ARG_NAME}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "KORVATH_RESOURCES=${KORVATH_RESOURCES_DIR}"
    DISCOVERY_TIMEOUT 60)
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
