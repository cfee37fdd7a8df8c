# The two commands a new user needs: `make run` and `make test`.
.PHONY: deps deps-package deps-test configure configure-tests build run test sanitize bench install package format format-check tidy clean

JOBS ?= $(shell nproc)
# Where `make install` puts the program: /usr/local for root, the user's own ~/.local otherwise.
PREFIX ?= $(if $(filter 0,$(shell id -u)),/usr/local,$(HOME)/.local)

# What building and running need; the tests, packaging and layout tools come with deps-test.
deps:
	scripts/install-deps

deps-package:
	scripts/install-deps --package

deps-test:
	scripts/install-deps --test

build/build.ninja: CMakeLists.txt CMakePresets.json | deps
	cmake --preset default

configure: build/build.ninja

# A build first configured by `make run` on a machine without the test packages has the tests
# turned off; they are turned on once their packages are there.
configure-tests: deps-test build/build.ninja
	@grep -q '^TV_TESTS:BOOL=ON' build/CMakeCache.txt || cmake --preset default -DTV_TESTS=ON

build: configure
	cmake --build --preset default -j $(JOBS)

# Only the program's own target, so the window comes up as soon as its code has compiled.
run: configure
	cmake --build --preset default -j $(JOBS) --target tallyvane
	mkdir -p run
	cd run && ../build/tallyvane

test: configure-tests
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)

# The whole test suite built and run under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/); the first report ends its test.
build-asan/build.ninja: CMakeLists.txt CMakePresets.json | deps-test
	cmake --preset asan

sanitize: build-asan/build.ninja
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: configure-tests
	cmake --build --preset default -j $(JOBS)
	@set -e; for b in build/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  echo "== $$b"; QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} $$b; done

# The program, stripped as the package has it, its menu entry, icons, metainfo and man page.
install: configure
	cmake --build --preset default -j $(JOBS) --target tallyvane tv_documents
	cmake --install build --prefix "$(PREFIX)" --strip

# The Debian package build/tallyvane_<version>_<arch>.deb, for `apt install ./build/tallyvane_...deb`.
package: deps-package configure
	cmake --build --preset default -j $(JOBS) --target tallyvane tv_documents
	cd build && cpack

# Every C++ file the repository tracks, laid out by .clang-format.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h')

format: deps-test
	clang-format -i $(FORMAT_FILES)

format-check: deps-test
	@clang-format --dry-run --Werror $(FORMAT_FILES)

# clang-tidy over every tracked source with the checks of .clang-tidy, through build/'s
# compile database; any finding fails.
tidy: configure-tests
	cmake --build --preset default -j $(JOBS)
	@git ls-files '*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy -p build --quiet 2>/dev/null

clean:
	rm -rf build build-asan build-debug
