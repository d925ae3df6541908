# Floe: `make run` builds and plays, `make test` builds and runs every test.
JOBS ?= $(shell nproc)

.PHONY: all build run test deps deps-build bench sanitize fuzz format loops clean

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

# Only the fuzz targets and what they link: the tests are built by the other presets.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target floe_fuzzers

# Include loops between the modules of the tree (see ARCHITECTURE.md).
loops:
	tools/include-loops

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-sanitize build-fuzz
