# The two commands of the README: `make play` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
WERROR ?= $(if $(CAPSTAKE_WERROR),$(CAPSTAKE_WERROR),OFF)
ARGS ?=

.PHONY: deps play test build-release build-test screenshots bench check-content clean

deps:
	@bash tools/install-deps.sh

build-release: deps
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DCAPSTAKE_WERROR=$(WERROR) >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS)

build-test: deps
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCAPSTAKE_WERROR=$(WERROR) >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)

play: build-release
	@bash tools/play.sh $(RELEASE_DIR)/capstake $(ARGS)

test: build-test
	@ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)

screenshots: build-release
	@bash tools/screenshots.sh $(RELEASE_DIR)/capstake build/screenshots

bench: build-release
	@bash tools/bench.sh $(RELEASE_DIR)

check-content: build-release
	@$(RELEASE_DIR)/capstake --check-content content

clean:
	@rm -rf build
