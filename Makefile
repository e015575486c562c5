# Thin wrapper over CMake. `make run` and `make test` install whatever Debian
# packages are missing first, so both work on a fresh Debian 12 machine.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# Warnings are errors in CI.
CMAKE_FLAGS ?= $(if $(CI),-DTAVRISK_WARNINGS_AS_ERRORS=ON,)

BENCH_DIR ?= build-bench
PKG_DIR ?= build-pkg
ASAN_DIR ?= build-asan
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build run test test-asan fuzz screenshots bench package clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD_DIR)/ui/tavrisk

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-asan

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer, in
# $(ASAN_DIR)/ (part of `make test`; the benchmarks are left out, they are no tests).
test-asan: deps
	@cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTAVRISK_SANITIZE=ON -DTAVRISK_BUILD_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	@cd $(ASAN_DIR) && UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# libFuzzer on the number texts and every screen's Recalculate, FUZZ_SECONDS per
# target (not part of `make test`): FUZZ_SECONDS=600 make fuzz
fuzz: deps
	@FUZZ_SECONDS=$(FUZZ_SECONDS) bash fuzz/run.sh

# Every window as PNG, at scale 1 and 2, into docs/screenshots/; the calculation
# sheets into docs/screenshots/sheet/.
screenshots: build
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/tavrisk_screenshots docs/screenshots docs/screenshots/sheet
	@QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 $(BUILD_DIR)/tools/tavrisk_screenshots docs/screenshots/scale2 docs/screenshots/sheet/scale2

# Performance figures against baselines from the same run (a few minutes; not
# part of `make test`). Arguments for bench/bench_driver.cpp go in BENCH_ARGS.
bench: deps
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target tavrisk_bench
	@$(BENCH_DIR)/bench/tavrisk_bench $(BENCH_ARGS)

# The Debian package, into $(PKG_DIR)/. `make test` builds, installs and removes
# it as well (tests/package/).
package: deps
	@cmake -S . -B $(PKG_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(PKG_DIR) -j $(JOBS) --target tavrisk
	@cd $(PKG_DIR) && cpack -G DEB
	@ls $(PKG_DIR)/tavrisk_*.deb

clean:
	@rm -rf $(BUILD_DIR)
