# Fails when a ctest test name carries the printed bytes of a parameter ("8-byte object <...>"): such a
# name holds pointers and changes from run to run. Run by ctest itself (TestNames.CarryNoPrintedBytes) in
# the build folder, with CTEST naming the ctest program.
execute_process(COMMAND ${CTEST} -N OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest -N failed (${result})")
endif()
string(REGEX MATCHALL "[^\n]*-byte object <[^\n]*" unstable "${listing}")
if(unstable)
  list(LENGTH unstable count)
  list(GET unstable 0 first)
  message(FATAL_ERROR "${count} test names carry printed bytes, the first:\n${first}")
endif()
