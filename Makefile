# The two commands of the README: `make play` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
SANITIZE_DIR := build/sanitize
CLANG_DIR := build/clang
WEB_DIR := build/web
# The web libraries, built once; a folder outside the clone keeps them between clones.
WEB_DEPS ?= build/web-deps
WEB_PORT ?= 8080
WERROR ?= $(if $(CAPSTAKE_WERROR),$(CAPSTAKE_WERROR),OFF)
ARGS ?=
SHOT_ARGS ?=
PREFIX ?= /usr/local

.PHONY: deps play test test-sanitize tidy build-release build-test build-sanitize screenshots bench \
	check-content install uninstall deb clean test-clang web web-serve web-test fuzz build-fuzz \
	soak kill-test

deps:
	@bash tools/install-deps.sh

build-release: deps
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DCAPSTAKE_WERROR=$(WERROR) >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS)

build-test: deps
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCAPSTAKE_WERROR=$(WERROR) >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer: the first bad read,
# leak or undefined operation stops its test with a report. The install and package tests are
# the plain run's: they check files and packages, which a sanitized build would only slow down,
# and so only the game and its tests are built (no benchmarks, icons or man page).
build-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCAPSTAKE_SANITIZE=ON \
		-DCAPSTAKE_WERROR=$(WERROR) >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS) --target capstake_tests

play: build-release
	@bash tools/play.sh $(RELEASE_DIR)/capstake $(ARGS)

test: build-test
	@ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)

# The system's OpenGL driver is kept out of it: it leaks on its way out, from a library already
# unloaded that no suppression can name. The window falls back to SDL's software renderer, as it
# does on a machine without one.
test-sanitize: build-sanitize
	@ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0 \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		SDL_VIDEO_EGL_DRIVER=none SDL_VIDEO_GL_DRIVER=none \
		ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS) -E '^packaging\.'

# clang-tidy with the repository's .clang-tidy over every source file of src/, using the test
# build's compile commands. Exits non-zero when it reports anything.
tidy: build-test
	@bash tools/tidy.sh $(TEST_DIR) $(JOBS)

screenshots: build-release
	@bash tools/screenshots.sh $(RELEASE_DIR)/capstake build/screenshots $(SHOT_ARGS)

bench: build-release
	@bash tools/bench.sh $(RELEASE_DIR)

# The fuzz targets (fuzz/), built with clang, each run FUZZ_RUNS times from its seed corpus in
# fuzz/corpus/; what a run finds new is kept under build/fuzz/found/, a crash as a file there too.
# Warnings as errors are the GCC build's: clang's warning set differs.
FUZZ_DIR := build/fuzz
FUZZ_RUNS ?= 1000000
FUZZ_TARGETS := SaveLoaderFuzz:save ContentLoaderFuzz:content DriverFuzz:driver

build-fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCAPSTAKE_FUZZ=ON -DCAPSTAKE_WERROR=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target \
		$(foreach t,$(FUZZ_TARGETS),$(firstword $(subst :, ,$(t)))) >/dev/null

fuzz: build-fuzz
	@bash tools/fuzz.sh $(FUZZ_DIR) $(FUZZ_RUNS) $(FUZZ_TARGETS)

# The sanitizer build plays SOAK_GAMES seeded games of SOAK_TURNS turns, SOAK_JOBS at a time,
# with the game's invariants checked after every turn (tools/soak.sh).
SOAK_GAMES ?= 200
SOAK_TURNS ?= 500
SOAK_JOBS ?= 2

soak: build-sanitize
	@bash tools/soak.sh $(SANITIZE_DIR)/capstake $(SOAK_GAMES) $(SOAK_TURNS) $(SOAK_JOBS)

# SIGKILL at random moments of a headless seeded game, KILLS times, each restart checked
# (tools/kill-test.sh).
KILLS ?= 1000

kill-test: build-test
	@bash tools/kill-test.sh $(TEST_DIR)/capstake $(KILLS)

check-content: build-release
	@$(RELEASE_DIR)/capstake --check-content content

# Installs the Release build under PREFIX (DESTDIR is honoured, for staging); uninstall removes
# exactly the files the last install wrote.
install: build-release
	@cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

uninstall:
	@bash packaging/uninstall.sh $(RELEASE_DIR)/install_manifest.txt

# The Debian package, written to build/.
deb: build-release
	@cd $(RELEASE_DIR) && cpack -G DEB -B $(CURDIR)/build/deb >/dev/null
	@ls $(CURDIR)/build/deb/*.deb

# The same build and tests with Debian's clang and its warnings, in a build folder of its own.
test-clang:
	@bash tools/install-deps.sh --clang
	@cmake -S . -B $(CLANG_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCAPSTAKE_WERROR=$(WERROR) >/dev/null
	@cmake --build $(CLANG_DIR) -j $(JOBS)
	@ctest --test-dir $(CLANG_DIR) --output-on-failure -j $(JOBS)

# The game for the browser: index.html, .js, .wasm and .data in build/web.
web:
	@bash tools/install-deps.sh --web
	@bash tools/web/build-web.sh $(WEB_DEPS) $(WEB_DIR) $(JOBS) $(WERROR)

# Serves build/web on http://localhost:$(WEB_PORT)/ (this computer only).
web-serve: web
	@node tools/web/serve.mjs $(WEB_DIR) $(WEB_PORT)

# Plays the first turn in headless Chromium as a phone and checks that a reload resumes it.
web-test: web
	@bash tools/install-deps.sh --web-test
	@node tools/web/web-test.mjs $(WEB_DIR) build/web-screenshots

clean:
	@rm -rf build
