# Runs generate.py into a scratch folder and fails when what it writes differs from the committed
# JSON, so the tables and the script that makes them cannot drift apart.
#   cmake -DPYTHON=... -DGENERATOR=.../generate.py -DMODE=--out|--mini -DCOMMITTED=dir -DSCRATCH=dir -P CheckGenerated.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var PYTHON GENERATOR MODE COMMITTED SCRATCH)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckGenerated.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${PYTHON} ${GENERATOR} ${MODE} ${SCRATCH} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} ${MODE} failed (${status})")
endif()

file(GLOB_RECURSE written RELATIVE ${SCRATCH} ${SCRATCH}/*.json)
file(GLOB_RECURSE committed RELATIVE ${COMMITTED} ${COMMITTED}/*.json)
list(SORT written)
list(SORT committed)
set(problems "")
foreach(name IN LISTS written)
  if(NOT EXISTS ${COMMITTED}/${name})
    list(APPEND problems "${name}: written by the generator, not committed")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${name} ${COMMITTED}/${name}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND problems "${name}: the committed file differs from what the generator writes")
  endif()
endforeach()
foreach(name IN LISTS committed)
  if(NOT name IN_LIST written)
    list(APPEND problems "${name}: committed, but the generator no longer writes it")
  endif()
endforeach()
if(problems)
  list(JOIN problems "\n  " report)
  message(FATAL_ERROR "${COMMITTED} is not what ${GENERATOR} ${MODE} writes:\n  ${report}\n"
                      "Rerun the generator and commit both.")
endif()
