# The standard headers most of the code includes, precompiled once per library: parsing them was a third of
# a typical file's optimised compile. The game's code gets none: its kit takes names that these headers
# declare at global scope (alarm, round, sqrt).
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
    target_precompile_headers(${name} PRIVATE ${VEXA_PRECOMPILED_HEADERS})
    target_compile_options(${name} PRIVATE ${VEXA_PRECOMPILED_WARNING_OPTIONS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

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
endfunction()

# vexa_test(NAME DEPS ...): one GoogleTest program of every .cpp in the calling folder
# (sub-folders with their own CMakeLists.txt are programs of their own).
function(vexa_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE VEXA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VEXA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_precompile_headers(${name} REUSE_FROM vexa_test_headers)
  target_compile_options(${name} PRIVATE ${VEXA_PRECOMPILED_WARNING_OPTIONS})
  # Sources with no test of their own (game code written with the kit, say) get no framework header.
  foreach(source IN LISTS sources)
    file(STRINGS ${source} framework REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(" LIMIT_COUNT 1)
    if(NOT framework)
      set_source_files_properties(${source} TARGET_DIRECTORY ${name} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null;TZ=UTC"
               TIMEOUT 120)
endfunction()

# vexa_bench(NAME source DEPS ...): a Google Benchmark program.
function(vexa_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

