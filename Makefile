# The two commands of the README: `make run` and `make test` (and `make bench`,
# and `make test-sanitize`: the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build tree of their own).
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test test-sanitize bench build deps configure clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/Lexidash/bin/lexidash

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

# The sanitizer build makes no media of its own: its tests read those of
# $(BUILD) when that tree has made them, and use small stand-ins otherwise.
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXIDASH_SANITIZE=ON \
	  -DLEXIDASH_GENERATE_MEDIA=OFF -DLEXIDASH_BENCHMARKS=OFF \
	  -DLEXIDASH_TEST_MEDIA_TREE=$(abspath $(BUILD))/Lexidash >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

bench: build
	@scripts/run-benchmarks $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
