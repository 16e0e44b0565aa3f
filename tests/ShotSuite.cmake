# The screenshot suites' programs: a shot program shows part of the game on the desktop host and
# writes a screenshot; a shot test program runs them, each test on its own virtual display.
function(korvath_shot_program name source)
  set(host ${CMAKE_SOURCE_DIR}/host/desktop)
  add_executable(${name} ${source} ${host}/DesktopHost.cpp ${host}/DesktopServices.cpp ${host}/HostOptions.cpp)
  target_include_directories(${name} PRIVATE ${host})
  target_link_libraries(${name} PRIVATE korvath_game engine_gles2 engine_sdl engine_curl)
  korvath_defaults(${name})
endfunction()

# korvath_shot_tests(<name> SOURCES <files> PROGRAMS <shot programs> DEFINITIONS <NAME="value">...)
function(korvath_shot_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PROGRAMS;DEFINITIONS")
  add_executable(${name} ${arg_SOURCES})
  korvath_defaults(${name})
  target_link_libraries(${name} PRIVATE testsupport GTest::gtest)
  target_compile_definitions(${name} PRIVATE ${arg_DEFINITIONS} KORVATH_RESOURCE_ROOT="${KORVATH_RESOURCES_DIR}")
  if(arg_PROGRAMS)
    add_dependencies(${name} ${arg_PROGRAMS})
  endif()
  set_target_properties(${name} PROPERTIES
    CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tests/screenshots/on-virtual-display.sh)
  # Mesa and fontconfig keep their caches until exit; our own leaks are caught by engine_tests.
  korvath_discover_tests(${name} ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" LABELS screenshots)
endfunction()
