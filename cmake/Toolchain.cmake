# Compiler settings shared by every target: warnings, sanitizers, and the faster tools when present.
find_program(VEXA_CCACHE ccache)
if(VEXA_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${VEXA_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${VEXA_CCACHE})
endif()

# lld links fast and lays out read-only-after-relocation segments correctly; the
# mold of this distribution can emit a protected range that reaches an unmapped
# page for some layouts, and the program then fails to load.
find_program(VEXA_LLD ld.lld)
if(VEXA_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Static libraries are thin archives: the archive lists its object files instead of copying them. The
# linker reads the same objects either way; a thin archive is written in a fifth less time and keeps no
# second copy of every object on disk (the game harness's library held one of the whole game's).
if(CMAKE_AR MATCHES "(^|/)(llvm-)?ar(-[0-9]+)?$")
  foreach(lang C CXX)
    set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
  endforeach()
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

add_compile_options(-Wall -Wextra)
# libstdc++ 12's std::stable_sort calls the library's own get_temporary_buffer, deprecated in C++20, and
# clang 19 (the sanitizer tree's) reports that at every sort. Under it the library's deprecation marks are
# left out (they hang on __DEPRECATED); the g++ build still sees them, and our own [[deprecated]] stays.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 19)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-U__DEPRECATED>)
endif()

# How much debug information the builds carry. "full" (the default) has variables and types for the
# debugger; "lines" has line tables only, enough for backtraces, sanitizer reports and profiles, and makes
# an optimised compile about a third faster (the variable tracking of -g is most of that) and a debug one
# a fifth faster. CI builds with "lines", the sanitizer build too.
set(VEXA_DEBUG_INFO full CACHE STRING "Debug information of optimised builds: full or lines")
set_property(CACHE VEXA_DEBUG_INFO PROPERTY STRINGS full lines)
if(VEXA_DEBUG_INFO STREQUAL "lines")
  foreach(lang C CXX)
    if(CMAKE_${lang}_COMPILER_ID STREQUAL "Clang")
      set(line_flag -gline-tables-only)
    else()
      set(line_flag -g1)
    endif()
    foreach(config RELWITHDEBINFO DEBUG)
      string(REGEX REPLACE "(^| )-g( |$)" "\\1${line_flag}\\2" CMAKE_${lang}_FLAGS_${config}
        "${CMAKE_${lang}_FLAGS_${config}}")
    endforeach()
  endforeach()
elseif(NOT VEXA_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "VEXA_DEBUG_INFO is \"${VEXA_DEBUG_INFO}\": use full or lines")
endif()

if(VEXA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(VEXA_SANITIZE=1)
endif()

# The code under test (the runner's and the platform's libraries, the data-file writer) is optimised a
# little in the sanitizer tree: sanitized at -O0 it was most of the tests' run time, and -O1 keeps every
# check and the reports' frames. The tests' own code and the game's stay at -O0: optimising them cost more
# compile time than it saved (game/CMakeLists.txt has the game's figures).
set(VEXA_LIBRARY_OPTIONS)
if(VEXA_SANITIZE)
  set(VEXA_LIBRARY_OPTIONS -O1)
endif()

# The fuzz targets. In the sanitizer tree (the usual home, on by default there under clang) they are built
# on its libraries: only the runner's, the platform's and the data-file writer's code carries the fuzzer's
# hooks (VEXA_FUZZ_OPTIONS, given by vexa_library), and a fuzz target stops on undefined behaviour as the
# tests do. The hooks there are the edge counters and their table, which cost the tests nothing measurable;
# the comparison and indirect-call hooks (-fsanitize=fuzzer-no-link) made a runner test program a third
# slower, and in 10-second runs from the seeds reached no more branches. On its own (no VEXA_SANITIZE),
# everything is built with the sanitizers and all the hooks, and undefined behaviour is reported and run past.
set(VEXA_FUZZ_OPTIONS)
if(VEXA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VEXA_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  if(VEXA_SANITIZE)
    set(VEXA_FUZZ_HOOKS -fsanitize-coverage=inline-8bit-counters,pc-table CACHE STRING
      "The fuzzer's hooks in the sanitizer tree's libraries (-fsanitize=fuzzer-no-link for all of them)")
    set(VEXA_FUZZ_OPTIONS ${VEXA_FUZZ_HOOKS})
  else()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()
