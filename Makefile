# Thin wrappers over the CMake presets; every target installs missing packages first.
PRESET ?= default
BUILD := build/$(PRESET)
# The X display startup_bench starts its own Xvfb on; it must be free.
BENCH_DISPLAY ?= 87

.PHONY: all deps build run test test-asan bench format
all: build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET)

run: build
	$(BUILD)/bin/cubango

test: build
	ctest --preset $(PRESET)

test-asan:
	@$(MAKE) --no-print-directory test PRESET=asan

bench:
	@$(MAKE) --no-print-directory build PRESET=release
	@for b in build/release/bin/*_bench; do echo "== $$b"; \
	  case "$${b##*/}" in startup_bench|click_sound_bench) $$b --display :$(BENCH_DISPLAY);; \
	  *) $$b;; esac; done

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i
