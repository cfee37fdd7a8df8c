# The two commands a new user needs: `make run` and `make test`.
.PHONY: deps configure build run test sanitize bench format format-check clean

JOBS ?= $(shell nproc)

deps:
	scripts/install-deps

build/build.ninja: CMakeLists.txt CMakePresets.json | deps
	cmake --preset default

configure: deps build/build.ninja

build: configure
	cmake --build --preset default -j $(JOBS)

run: build
	mkdir -p run
	cd run && ../build/tallyvane

test: build
	ctest --preset default -j $(JOBS)

# The whole test suite built and run under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/); the first report ends its test.
build-asan/build.ninja: CMakeLists.txt CMakePresets.json | deps
	cmake --preset asan

sanitize: build-asan/build.ninja
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	@set -e; for b in build/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  echo "== $$b"; QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} $$b; done

# Every C++ file the repository tracks, laid out by .clang-format.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h')

format:
	clang-format -i $(FORMAT_FILES)

format-check:
	@clang-format --dry-run --Werror $(FORMAT_FILES)

clean:
	rm -rf build build-asan build-debug
