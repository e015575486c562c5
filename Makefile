# Thin wrapper over CMake. `make run` and `make test` install whatever Debian
# packages are missing first, so both work on a fresh Debian 12 machine.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# Warnings are errors in CI.
CMAKE_FLAGS ?= $(if $(CI),-DTAVRISK_WARNINGS_AS_ERRORS=ON,)

.PHONY: all deps configure build run test screenshots clean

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

# Every window as PNG, at scale 1 and 2, into docs/screenshots/.
screenshots: build
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/tavrisk_screenshots docs/screenshots
	@QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 $(BUILD_DIR)/tools/tavrisk_screenshots docs/screenshots/scale2

clean:
	@rm -rf $(BUILD_DIR)
