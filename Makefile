# SPDX-License-Identifier: MIT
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
WEB_DIR ?= build-web
FUZZ_SECONDS ?= 60
FUZZ_TEST_RUNS ?= 1000
FUZZ_DIR ?= build-fuzz

.PHONY: all deps configure build run test test-asan test-fuzz fuzz screenshots bench bench-cli bench-web package web web-screenshots clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTAVRISK_WEB_TESTS=ON -DTAVRISK_WEB_DIR=$(CURDIR)/$(WEB_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD_DIR)/ui/tavrisk

# The package is built here, with everything else idle, before package_test runs
# `make package` again and checks what it wrote.
test: build web package web/node_modules/.installed
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-fuzz
	@$(MAKE) --no-print-directory test-asan

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer, in
# $(ASAN_DIR)/ (part of `make test`; the benchmarks are left out, they are no tests).
test-asan: deps
	@cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTAVRISK_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	@cd $(ASAN_DIR) && UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# libFuzzer on the number texts and every screen's Recalculate, FUZZ_SECONDS per
# target (not part of `make test`): FUZZ_SECONDS=600 make fuzz
fuzz: deps
	@FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_BUILD_DIR=$(CURDIR)/$(FUZZ_DIR) bash fuzz/run.sh

# Part of `make test`: every fuzz target for a fixed number of executions from its
# seed corpus with a fixed seed, the same run every time (well under two minutes
# for all of them), so that a broken promise fails the day it is written.
test-fuzz: deps
	@FUZZ_RUNS=$(FUZZ_TEST_RUNS) FUZZ_BUILD_DIR=$(CURDIR)/$(FUZZ_DIR) bash fuzz/run.sh

# Every window as PNG, at scale 1 and 2 and under a dark theme, into
# docs/screenshots/; the calculation sheets into docs/screenshots/sheet/.
screenshots: build
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/tavrisk_screenshots docs/screenshots docs/screenshots/sheet
	@QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 $(BUILD_DIR)/tools/tavrisk_screenshots docs/screenshots/scale2 docs/screenshots/sheet/scale2
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/tavrisk_screenshots --dark docs/screenshots/dark

# Performance figures against baselines from the same run (a few minutes; not
# part of `make test`). Arguments for bench/bench_driver.cpp go in BENCH_ARGS,
# for bench/cli_bench.cpp (tavrisk-calc, also alone as `make bench-cli`) in
# CLI_BENCH_ARGS.
bench: deps
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTAVRISK_BUILD_BENCH=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target tavrisk_bench tavrisk_cli_bench
	@$(BENCH_DIR)/bench/tavrisk_bench $(BENCH_ARGS)
	@echo
	@$(BENCH_DIR)/bench/tavrisk_cli_bench $(CLI_BENCH_ARGS)
	@echo
	@$(MAKE) --no-print-directory bench-web

# The Web edition's figures alone (part of `make bench`): weight, navigation to
# the menu, leaving a field; in headless Chromium against same-run baselines.
bench-web: web web/node_modules/.installed
	@TAVRISK_WEB_DIR=$(CURDIR)/$(WEB_DIR) node web/bench/web-bench.cjs $(WEB_BENCH_RUNS)

# The Web edition with Emscripten, into $(WEB_DIR)/: tavrisk.html (one file that
# works opened from disk) and site/ (a folder for any static web server).
web: deps web/node_modules/.installed
	@JOBS=$(JOBS) bash web/build.sh $(WEB_DIR)

# The browser tests' Node packages, exactly as the lock file pins them.
web/node_modules/.installed: web/package.json web/package-lock.json
	@cd web && npm ci --no-audit --no-fund --loglevel=error
	@touch $@

# The menu, one screen and a calculation sheet of the Web edition at desktop and phone size.
web-screenshots: web web/node_modules/.installed
	@TAVRISK_WEB_DIR=$(CURDIR)/$(WEB_DIR) node web/tools/screenshots.cjs docs/screenshots/web

bench-cli: deps
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTAVRISK_BUILD_BENCH=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target tavrisk_cli_bench
	@$(BENCH_DIR)/bench/tavrisk_cli_bench $(CLI_BENCH_ARGS)

# The Debian package, into $(PKG_DIR)/, with everything it installs built first.
# `make test` runs this very target, then checks, installs and removes the
# package (tests/package/).
package: deps
	@cmake -S . -B $(PKG_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(PKG_DIR) -j $(JOBS) --target tavrisk_installed_files
	@cd $(PKG_DIR) && cpack -G DEB
	@ls $(PKG_DIR)/tavrisk_*.deb

# Every build folder the targets above create.
clean:
	@rm -rf $(BUILD_DIR) $(ASAN_DIR) $(BENCH_DIR) $(PKG_DIR) $(FUZZ_DIR) $(WEB_DIR)
