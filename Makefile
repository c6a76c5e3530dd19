# Entry points: `make run` builds and runs the runner, `make test` builds and runs every test.
# Both first install the Debian packages the project needs (idempotent).
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= $(ASAN_BUILD)
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 20
# Debug information of the optimised builds: full, or lines (line tables only, a third faster to compile;
# .ci/run uses it).
DEBUG_INFO ?= full
GAME_DATA  ?= $(BUILD)/game/data.win
SAMPLE     ?= $(BUILD)/sample/data.win
GAME_ARGS  ?=
# With CI set there is no one to close the runner: it runs head-less and ends once the first room creation code
# has run.
RUN_FLAGS  ?= $(if $(CI),-headless,)
# The tests' environment (no display or sound device, one time zone, the software renderer on the calling
# thread) is every ctest test's own: VEXA_TEST_ENVIRONMENT in cmake/VexaHelpers.cmake. Each test runs in a
# folder of its own (its temporary files, home and save areas: tools/testenv/TestArea.cpp), and ctest itself
# runs the suite with the player's home stood in for, its save areas held by another game and watched: a test
# that reaches it fails the run (tools/testenv/held_area.py, tests/testenv/held). The fuzz run is watched so.
HELD_AREA  = python3 $(CURDIR)/tools/testenv/held_area.py
# After a run: what each test program skipped and why, every skipped test named (tools/testenv/skipped_tests.py).
SKIPPED    = python3 $(CURDIR)/tools/testenv/skipped_tests.py Testing/reports

.PHONY: deps configure build run test test-asan fuzz bench clean map levels

deps:
	@bash tools/install-deps.sh

# Configures the build folder when it is new or was configured with other debug information (later changes
# of the CMake files are picked up by the build itself).
configure: deps
	@if [ ! -f $(BUILD)/build.ninja ] || ! grep -qx 'VEXA_DEBUG_INFO:STRING=$(DEBUG_INFO)' $(BUILD)/CMakeCache.txt; then \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_DEBUG_INFO=$(DEBUG_INFO); fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# What `make run` runs, and all it builds: the runner with the game linked in, the game's data file with its
# program folder, and the sample's data file (the tests and benchmarks are built by `make test` and `make bench`).
RUN_TARGETS = vexa game_data sample_data

# Runs the runner on GAME_ARGS, else on the game's data file the build wrote, else on the sample game file.
# With CI set it runs head-less on the sample, which needs none of the game's code; its first room's creation
# code ends the run. (The game's file would end head-less too, at rm_Splash's creation code.)
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target $(RUN_TARGETS)
	@if [ -n "$(GAME_ARGS)" ]; then $(BUILD)/vexa $(RUN_FLAGS) $(GAME_ARGS); \
	elif [ -z "$(CI)" ] && [ -f "$(GAME_DATA)" ]; then $(BUILD)/vexa $(RUN_FLAGS) -game "$(GAME_DATA)"; \
	elif [ -f "$(SAMPLE)" ]; then $(BUILD)/vexa $(RUN_FLAGS) -game "$(SAMPLE)"; \
	else $(BUILD)/vexa $(RUN_FLAGS); fi

test: build
	rm -rf $(BUILD)/Testing/reports
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS); status=$$?; $(SKIPPED); exit $$status

# The sanitizer build registers each test program as one ctest test (VEXA_TEST_PER_PROGRAM): a sanitized
# program's start costs far more than most single tests. A failing test fails its program's test, and the
# framework's output names it. Tests listed in tests/CMakeLists.txt (VEXA_TEST_NO_LEAK_CHECK; none today) run
# apart in <program>.without_leak_check, with the leak check off. It is built with clang, which compiles
# the sanitized tree in about half the time of g++ (the optimised build keeps g++: both compilers stay clean).
# The clang is 19, not the distribution's default 14: the leak checker of 14's runtime takes a thread's
# dynamic TLS block that the heap placed 16 bytes into a page for a glibc 2.19 one and reads the 16 bytes
# before it (the heap's own chunk header) as the block's start and size, so at exit it scanned a made-up
# range and its tracer crashed ("Tracer caught signal 11"). The GL driver's compiler library makes such a
# block on the main thread at its first shader; one place in 256 of its size lies there, and which one it
# gets moves from run to run with the threads' timing. 19's runtime asks its heap for the block instead.
SANITIZER_CC  ?= clang-19
SANITIZER_CXX ?= clang++-19
# The sanitizer tree's configuration, given its folder.
sanitizer_configure = cmake -S . -B $(1) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVEXA_SANITIZE=ON -DVEXA_BENCH=OFF \
	  -DVEXA_TEST_PER_PROGRAM=ON -DVEXA_DEBUG_INFO=$(DEBUG_INFO) -DCMAKE_C_COMPILER=$(SANITIZER_CC) \
	  -DCMAKE_CXX_COMPILER=$(SANITIZER_CXX)

# A program passes as one ctest test when its tests pass or are skipped: after the run, each program's report
# says what it skipped and why, whether the run passed or not.
test-asan: deps
	$(call sanitizer_configure,$(ASAN_BUILD))
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	rm -rf $(ASAN_BUILD)/Testing/reports
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS); \
	  status=$$?; $(SKIPPED); exit $$status

# The fuzz targets are built in the sanitizer tree, on the libraries its tests use (which carry the fuzzer's
# hooks there): after `make test-asan` only the targets themselves are compiled. A tree that is already
# configured with the targets is kept as it is, whatever its debug information; another is configured as
# test-asan does. Each target runs through the test launcher, in a folder of its own, with the player's home
# stood in for and watched as the tests' is.
fuzz: deps
	@if [ ! -f $(FUZZ_BUILD)/build.ninja ] || ! grep -qx 'VEXA_FUZZ:BOOL=ON' $(FUZZ_BUILD)/CMakeCache.txt; then \
	  echo '$(call sanitizer_configure,$(FUZZ_BUILD)) -DVEXA_FUZZ=ON'; $(call sanitizer_configure,$(FUZZ_BUILD)) -DVEXA_FUZZ=ON; fi
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_all
	$(HELD_AREA) bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The mission rooms' layout pictures, docs/levels/<room>.png (docs/levels/README.md): each room's layout test
# (tests/game/levels) writes its room's. A room that fails its checks still gets its picture.
levels: build
	cd $(BUILD) && VEXA_LEVEL_PICTURES=$(CURDIR)/docs/levels ctest -R '^Levels/LevelLayout\.' -j $(JOBS) --output-on-failure

bench: build
	@for b in $(BUILD)/bench/*/bench_*; do [ -x "$$b" ] && echo "== $$b" && $$b; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) build-fuzz

# Writes docs/map.md: each folder's files with their first comment line, the built-ins, chunk loaders and event
# passes by name with the file that holds each.
map:
	python3 tools/map/write_map.py
