# Floe: `make run` builds and plays, `make test` builds and runs every test.
JOBS ?= $(shell nproc)

.PHONY: all build run test deps deps-build bench sanitize soak fuzz format loops clean web serve test-web

all: deps build

deps:
	@tools/install-deps.sh all

deps-build:
	@tools/install-deps.sh build

build:
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: deps-build build
	./build/floe $(ARGS)

test: deps build
	ctest --preset default

bench: deps build
	./build/floe_bench

# The GL drivers a window would load leak inside themselves and are unloaded before the leak
# check can name them, so sanitized runs draw windows with SDL's software renderer.
sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 ctest --preset sanitize

# 1,000 bot runs under the sanitizers (RUNS=N for fewer); prints the resident memory after the
# first run and at the end; then 1,000 kills of the game while it saves (KILLS=N for fewer),
# each leaving whole save files. The game is built optimised for it (build-soak): a thousand
# runs take minutes there, hours in the unoptimised build-sanitize that the tests use.
soak: deps
	cmake --preset soak
	cmake --build --preset soak -j $(JOBS) --target floe
	SOAK_BUILD=build-soak tools/soak
	SOAK_BUILD=build-soak tools/save-kill-soak

# Only the fuzz targets and what they link: the tests are built by the other presets.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target floe_fuzzers

# The game for the browser in build-web/ (floe.html, .js, .wasm, .data). The libraries are built
# once per machine into a cache outside the clone (tools/web/build-libs.sh); the sounds come
# from the native build's generator.
web:
	@tools/install-deps.sh web
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target floe floe_sounds floe_fonts floe_iconpng
	prefix=$$(JOBS=$(JOBS) tools/web/build-libs.sh) && cmake --preset web -DFLOE_WEB_PREFIX=$$prefix
	cmake --build --preset web -j $(JOBS)

# Serves the page on this machine only, precompressed: open http://localhost:8000/floe.html
# LEADERBOARD=1 also starts the shared leaderboard's Redis server (port 6390, its file in
# build-web-leaderboard/) and its HTTP gateway, webdis (port 7379), on 127.0.0.1 only, limited
# to the leaderboard's commands (tools/web/leaderboard_gateway.py).
serve:
	@if [ "$(LEADERBOARD)" = 1 ]; then tools/install-deps.sh test; fi
	python3 tools/web/serve.py --port 8000 $(if $(filter 1,$(LEADERBOARD)),--leaderboard build-web-leaderboard) build-web

# Plays the page in headless Chromium and compares it with the native headless build.
test-web: web
	python3 tests/web/browser_test.py --page build-web --native build/floe

# Include loops between the modules of the tree (see ARCHITECTURE.md).
loops:
	tools/include-loops

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-sanitize build-fuzz build-web build-web-leaderboard
