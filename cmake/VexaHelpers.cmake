# The standard headers most of the code includes, precompiled once for every library (vexa_std_headers):
# parsing them was a third of a typical file's optimised compile. One precompiled form serves them all, since
# the libraries differ only in include folders and definitions that these headers never read; one per
# library cost 20 compiles of the same headers. The game's code gets none: its kit takes names that these
# headers declare at global scope (alarm, round, sqrt).
set(VEXA_PRECOMPILED_HEADERS <cstdint> <cstring> <cstddef> <cstdio> <cstdlib> <cmath> <climits> <cstdarg>
  <vector> <string> <string_view> <algorithm> <memory> <utility>)

# Once the standard string header comes precompiled, GCC 12 reports its own inlined string copies as out of
# bounds (-Warray-bounds, -Wstringop-overflow), a known false alarm inside the standard library that it no
# longer recognises as a system header's. Everything built with a precompiled header turns the two off
# under GCC.
set(VEXA_PRECOMPILED_WARNING_OPTIONS)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(VEXA_PRECOMPILED_WARNING_OPTIONS -Wno-array-bounds -Wno-stringop-overflow)
endif()

# The target that compiles the standard headers' precompiled form for every vexa_library. Called once, at
# the top, before the libraries.
function(vexa_std_headers)
  set(source ${CMAKE_BINARY_DIR}/vexa_std_headers.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// The standard headers, compiled once for every library.\n")
  endif()
  add_library(vexa_std_headers STATIC ${source})
  target_precompile_headers(vexa_std_headers PRIVATE ${VEXA_PRECOMPILED_HEADERS})
  target_compile_options(vexa_std_headers PRIVATE ${VEXA_PRECOMPILED_WARNING_OPTIONS} ${VEXA_FUZZ_OPTIONS} ${VEXA_LIBRARY_OPTIONS})
endfunction()

# Compiles library NAME's SOURCES a batch at a time, as one file (VEXA_UNITY_LIBRARIES): a runner file is
# mostly its headers and the precompiled standard ones, read once per batch instead of once per file, which
# took two fifths off the libraries' compile in both trees (about 260 CPU-seconds to 150 optimised). No
# two files of a batch declare one file-scope name (a helper, a constant, a table), nor one that a header of
# the batch declares, and no two of its headers declare one type apart: tools/unitynames/library_batches.py
# picks the batches so at each configure. A file that comes to declare such a name after the configure can
# make its batch fail to compile until cmake runs again.
function(vexa_library_batches name sources)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/unitynames/library_batches.py
      ${CMAKE_SOURCE_DIR} ${VEXA_LIBRARY_BATCH_SIZE} ${sources}
    OUTPUT_VARIABLE lines OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" lines "${lines}")
  foreach(line IN LISTS lines)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 batch)
    list(GET fields 1 source)
    set_source_files_properties(${source} TARGET_DIRECTORY ${name} PROPERTIES UNITY_GROUP batch_${batch})
  endforeach()
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# vexa_library(NAME dir DEPS ...): a static library of every .cpp in the calling folder (and its sub-folders).
function(vexa_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  # A sub-folder with a CMakeLists.txt of its own is a library of its own.
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file IN LISTS nested)
    get_filename_component(nested_dir ${list_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${nested_dir}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    target_precompile_headers(${name} REUSE_FROM vexa_std_headers)
    target_compile_options(${name} PRIVATE ${VEXA_PRECOMPILED_WARNING_OPTIONS} ${VEXA_FUZZ_OPTIONS} ${VEXA_LIBRARY_OPTIONS})
    if(VEXA_UNITY_LIBRARIES)
      vexa_library_batches(${name} "${sources}")
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Test code is compiled for speed of compile in the optimised builds: most of a test file's compile is the
# optimiser working through its fixtures and framework templates, code that runs briefly once. What it
# tests (the runner, the game, the harness libraries) keeps the build's optimisation.
set(VEXA_TEST_CODE_OPTIONS $<$<CONFIG:RelWithDebInfo,Release>:-Og>)

# The test framework's header is most of every test file's compile time: it is compiled once, in this
# target, and every test program reuses it (the same definitions as a test program, so the header matches).
# Called once, before the test programs.
function(vexa_test_headers)
  set(source ${CMAKE_BINARY_DIR}/vexa_test_headers.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// The test framework's header, compiled once for every test program.\n")
  endif()
  add_library(vexa_test_headers STATIC ${source})
  target_link_libraries(vexa_test_headers PRIVATE GTest::gtest)
  target_compile_definitions(vexa_test_headers PRIVATE
    VEXA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VEXA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_precompile_headers(vexa_test_headers PRIVATE <gtest/gtest.h>)
  target_compile_options(vexa_test_headers PRIVATE ${VEXA_TEST_CODE_OPTIONS})
endfunction()

# The environment every test program runs in: no display, no sound device, one time zone, the software
# renderer drawing on the calling thread (LP_NUM_THREADS=0, the same pixels: ctest keeps every core busy with
# test programs, and the renderer's threads in each only added their hand-overs), and one folder of the build's
# for what the tests' processes keep for each other, since each has a temporary folder and home of its own
# (the launcher's, below): the game harness's built files and pages (VEXA_TEST_CACHE) and the renderer's
# compiled shaders.
set(VEXA_TEST_CACHE ${CMAKE_BINARY_DIR}/Testing/cache)
set(VEXA_TEST_ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null;TZ=UTC;LP_NUM_THREADS=0"
  "VEXA_TEST_CACHE=${VEXA_TEST_CACHE};MESA_SHADER_CACHE_DIR=${VEXA_TEST_CACHE}/shaders")

# The launcher every ctest test runs through (tools/testenv/TestArea.cpp): the test and each process it starts
# get a folder of their own for their temporary files, home and save areas, removed when the test ends. A test
# program gets it as its launcher (vexa_test_launcher); any other test names it first in its command. Its path
# is spelled out (tools/testenv/CMakeLists.txt puts it there): a test's emulator is taken as it is written.
set(VEXA_TEST_AREA ${CMAKE_BINARY_DIR}/tools/testenv/vexa_test_area)

# Runs the tests of program NAME, and its test discovery, through the launcher. CMake before 3.29 prefixes a
# target's emulator to its tests; later ones take its test launcher, and the emulator only when cross-compiling.
function(vexa_test_launcher name)
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${VEXA_TEST_AREA} TEST_LAUNCHER ${VEXA_TEST_AREA})
  add_dependencies(${name} vexa_test_area)
endfunction()

# vexa_test(NAME DEPS ...): one GoogleTest program of every .cpp in the calling folder
# (sub-folders with their own CMakeLists.txt are programs of their own). ctest sees one test per framework
# test, or the whole program as one under VEXA_TEST_PER_PROGRAM.
function(vexa_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  vexa_test_launcher(${name})
  target_compile_definitions(${name} PRIVATE VEXA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VEXA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Game test programs (those on the game harness) reuse the harness headers' precompiled form instead.
  if("vexa_game_harness" IN_LIST ARG_DEPS)
    target_precompile_headers(${name} REUSE_FROM vexa_game_test_headers)
  else()
    target_precompile_headers(${name} REUSE_FROM vexa_test_headers)
  endif()
  target_compile_options(${name} PRIVATE ${VEXA_PRECOMPILED_WARNING_OPTIONS} ${VEXA_TEST_CODE_OPTIONS})
  # A program's test files are compiled a batch at a time, as one file: most of a test file's compile is the
  # fixtures' and the framework's templates, which a batch instantiates and optimises once.
  if(VEXA_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VEXA_UNITY_BATCH_SIZE})
    # GCC takes a fixture in a file's unnamed namespace, derived from by a test outside it, for a type of
    # one file leaking into another once the files share a compile.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  # The program's tests, one "Suite.Name" per TEST/TEST_F line (a parameterised test counts once).
  set(tests)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
    # Sources with no test of their own (game code written with the kit, say) get no framework header.
    if(NOT lines)
      set_source_files_properties(${source} TARGET_DIRECTORY ${name} PROPERTIES SKIP_PRECOMPILE_HEADERS ON
        SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
    foreach(line IN LISTS lines)
      if(line MATCHES "^[A-Z_]+\\( *([A-Za-z0-9_]+) *, *([A-Za-z0-9_]+)")
        list(APPEND tests ${CMAKE_MATCH_1}.${CMAKE_MATCH_2})
      endif()
    endforeach()
  endforeach()
  if(VEXA_TEST_PER_PROGRAM)
    vexa_program_tests(${name} "${tests}")
  else()
    # NO_PRETTY_VALUES: a parameterised test keeps the name its suite gives it (or its index). The value
    # would replace it otherwise, and a value that prints as the bytes of a struct carries pointers, so its
    # name changed from run to run.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
      TEST_LIST ${name}_TESTS)
    vexa_discovered_test_properties(${name} ${name}_TESTS)
  endif()
endfunction()

# The tests that take far longer than most, as pairs of a name pattern and the seconds one takes in the
# optimised build: ctest starts the costliest first (its COST), so that in a fresh tree, which has no timings
# of its own yet, a long test does not start last and run on alone while the other cores wait. The first
# pattern a name matches gives its cost.
set(VEXA_LONG_TESTS
  "^WindowFlight\\." 300 # the first room in every run, the others when switched on
  "^Ceres/CampaignPlay\\." 90 # a chain of sittings, each after the one before it
  "^(Doors/DoorsCutRule|Cuts/CampaignRule)\\." 15 # each after its mission's sitting
  "^WindowRoad\\." 20
  "^RoadRecording\\." 25
  "^(FlightThroughTheMission|MissionPictures|TrialRooms|All/Missions|Maps/MissionsOffTheMap)\\." 8
  "^(Rooms/RoomWalk|Flights/RoomFlight|Dispatch/RoomDispatch)\\." 3)

# Under VEXA_TEST_PER_PROGRAM, where a program's cost is its number of tests, the programs whose few tests run
# far longer than that says, as pairs of a name and a cost: each starts right after the room walk's shards
# (tests/game/rooms/walk), instead of last and alone while the other cores wait (about 55 s each under the
# sanitizers).
set(VEXA_LONG_PROGRAMS test_game_window 50000 test_game_rooms 50000)

# Gives every test that ctest discovers in program NAME (their names in the list LIST once discovered) the
# tests' environment, their time limit and, for the long ones, their cost. The discovery passes its
# PROPERTIES on as one flat list, which leaves an environment of several variables with only its first: a
# file of our own, read by ctest after the discovery's, sets them on the discovered names instead. Each test
# also writes its report to Testing/reports/<test>.xml ('/' made '_'), from which the run says what it
# skipped and why (tools/testenv/skipped_tests.py), and requires the held home's watch (tests/testenv/held).
function(vexa_discovered_test_properties name list)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(CONFIGURE OUTPUT ${file} CONTENT
"# The environment, time limit, reports and costs of the tests discovered in ${name}.
if(NOT \"\${${list}}\" STREQUAL \"\")
  set_tests_properties(\${${list}} PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED held_home)
  set(environment [==[${VEXA_TEST_ENVIRONMENT}]==])
  set(reports [==[${CMAKE_BINARY_DIR}/Testing/reports]==])
  set(long [==[${VEXA_LONG_TESTS}]==])
  foreach(test IN LISTS ${list})
    string(REPLACE \"/\" \"_\" report \"\${test}\")
    set_tests_properties(\${test} PROPERTIES ENVIRONMENT \"\${environment};GTEST_OUTPUT=xml:\${reports}/\${report}.xml\")
    set(patterns \${long})
    while(patterns)
      list(POP_FRONT patterns pattern cost)
      if(test MATCHES \"\${pattern}\")
        set_tests_properties(\${test} PROPERTIES COST \${cost})
        break()
      endif()
    endwhile()
  endforeach()
endif()
" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# The environment of ctest test TEST, which runs a whole test program (or a part of one) under
# VEXA_TEST_PER_PROGRAM, into the variable OUT: the tests' own, and the program's report of each of its tests
# in Testing/reports/TEST.xml, from which the run says what each program skipped and why
# (tools/testenv/skipped_tests.py).
function(vexa_program_environment test out)
  set(${out} "${VEXA_TEST_ENVIRONMENT};GTEST_OUTPUT=xml:${CMAKE_BINARY_DIR}/Testing/reports/${test}.xml" PARENT_SCOPE)
endfunction()

# The program's tests that list LIST names (VEXA_TEST_<LIST>) as one ctest test of their own,
# <program>.SUFFIX, with ENVIRONMENT added to the tests' own; appends their names to the variable APART.
function(vexa_tests_apart name tests list suffix environment apart)
  set(held)
  foreach(test IN LISTS VEXA_TEST_${list})
    if(test IN_LIST tests)
      list(APPEND held ${test})
      set_property(GLOBAL APPEND PROPERTY VEXA_TEST_${list}_FOUND ${test})
    endif()
  endforeach()
  if(held)
    list(JOIN held ":" joined)
    add_test(NAME ${name}.${suffix} COMMAND ${name} --gtest_filter=${joined})
    list(LENGTH held cost)
    vexa_program_environment(${name}.${suffix} own)
    set_tests_properties(${name}.${suffix} PROPERTIES TIMEOUT 1200 COST ${cost} ENVIRONMENT "${own}${environment}")
    set(${apart} ${${apart}} ${held} PARENT_SCOPE)
  endif()
endfunction()

# The program as one ctest test named after it, given the names of its tests. The tests it holds from
# VEXA_TEST_NO_LEAK_CHECK (tests/CMakeLists.txt) run apart, in <program>.without_leak_check, and those from
# VEXA_TEST_FILLED in <program>.filled. The cost (its number of tests) has ctest start the big programs
# first, before it has timings of its own.
function(vexa_program_tests name tests)
  list(LENGTH tests cost)
  list(FIND VEXA_LONG_PROGRAMS ${name} long)
  if(long GREATER_EQUAL 0)
    math(EXPR long "${long} + 1")
    list(GET VEXA_LONG_PROGRAMS ${long} cost)
  endif()
  set(apart)
  vexa_tests_apart(${name} "${tests}" NO_LEAK_CHECK without_leak_check ";ASAN_OPTIONS=detect_leaks=0:abort_on_error=0" apart)
  vexa_tests_apart(${name} "${tests}" FILLED filled "" apart)
  set(filter)
  if(apart)
    list(JOIN apart ":" joined)
    set(filter --gtest_filter=-${joined})
  endif()
  add_test(NAME ${name} COMMAND ${name} ${filter})
  # A whole program under the sanitizers on a slow two-core machine takes minutes.
  vexa_program_environment(${name} own)
  set_tests_properties(${name} PROPERTIES TIMEOUT 1200 COST ${cost} ENVIRONMENT "${own}")
endfunction()

# Reports the names in VEXA_TEST_NO_LEAK_CHECK and VEXA_TEST_FILLED that no test program holds (a test
# renamed or removed), once every program is declared.
function(vexa_check_no_leak_check_list)
  if(NOT VEXA_TEST_PER_PROGRAM)
    return()
  endif()
  foreach(list IN ITEMS NO_LEAK_CHECK FILLED)
    get_property(found GLOBAL PROPERTY VEXA_TEST_${list}_FOUND)
    foreach(test IN LISTS VEXA_TEST_${list})
      if(NOT test IN_LIST found)
        message(WARNING "VEXA_TEST_${list} names ${test}, which no test program holds")
      endif()
    endforeach()
  endforeach()
endfunction()

# vexa_bench(NAME source DEPS ...): a Google Benchmark program.
function(vexa_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

