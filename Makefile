# The two commands of the README: `make run` and `make test` (and `make bench`,
# and `make test-sanitize`: the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build tree of their own).
#
# `make run` builds only what the game needs (the program, its database, the
# picture tool and the media); `make test` builds the test programs as well,
# `make bench` the benchmarks.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
# The CPUs this process may run on (nproc follows the CPU affinity).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# The build's own progress only: no "Entering/Leaving directory" lines from
# the makes that CMake's build runs inside this one.
MAKEFLAGS += --no-print-directory
CMAKE_BUILD = cmake --build $(BUILD) -j $(JOBS)

.PHONY: run test test-sanitize bench benchmarks build deps configure clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@$(CMAKE_BUILD)

run: build
	$(BUILD)/Lexidash/bin/lexidash

test: configure
	@$(CMAKE_BUILD) --target lexidash_tests
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

# The sanitizer build makes no media of its own: its tests read those of
# $(BUILD) when that tree has made them, and use small stand-ins otherwise.
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXIDASH_SANITIZE=ON \
	  -DLEXIDASH_GENERATE_MEDIA=OFF -DLEXIDASH_BENCHMARKS=OFF \
	  -DLEXIDASH_TEST_MEDIA_TREE=$(abspath $(BUILD))/Lexidash >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target lexidash_tests
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

# Builds the benchmarks without running them.
benchmarks: configure
	@$(CMAKE_BUILD) --target lexidash_benchmarks

bench: benchmarks
	@scripts/run-benchmarks $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
