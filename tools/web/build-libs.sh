#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image with SVG, freetype, SDL2_ttf,
# SDL2_mixer, Box2D, hiredis) for WebAssembly with Debian's emscripten, from Debian's own source packages.
# Nothing comes from emscripten's ports, which would fetch from the network.
#
# The result goes to a cache outside the clone, one folder per set of versions (and per version of
# this script), so a machine builds them once and every later build, CI's included, reuses them.
# Prints the prefix to link against as its last line.
# Usage: tools/web/build-libs.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${FLOE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/floe-web}
jobs=${JOBS:-$(nproc)}

# Source package and the binary package whose installed version picks the source version.
sources=(libsdl2:libsdl2-dev box2d:libbox2d-dev freetype:libfreetype-dev
  libsdl2-image:libsdl2-image-dev libsdl2-ttf:libsdl2-ttf-dev libsdl2-mixer:libsdl2-mixer-dev
  hiredis:libhiredis-dev)

version_of() { dpkg-query -W -f '${source:Version}' "$1"; }

key="emcc-$(emcc -dumpversion)"
for entry in "${sources[@]}"; do key+="_${entry%%:*}-$(version_of "${entry#*:}")"; done
key+="_script-$(sha256sum "$0" | cut -c1-12)"
key=${key//[^A-Za-z0-9._-]/-}
prefix=$cache/$key/prefix
if [ -f "$cache/$key/done" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/$key/work
rm -rf "$cache/$key"
mkdir -p "$work" "$prefix"
cd "$work"
for entry in "${sources[@]}"; do
  src=${entry%%:*}
  echo "== fetching the Debian source of $src" >&2
  # Unpacked as Debian builds it: the upstream tarball with Debian's patches applied.
  apt-get source -qq "$src=$(version_of "${entry#*:}")" >&2
done

# Every library is static and built the same way; the wasm32 objects go to one prefix.
# SDL_TTF and SDL_mixer find SDL2 and freetype there.
configure() {
  local dir=$1
  shift
  emcmake cmake -S "$dir" -B "$dir/build-web" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >&2
  cmake --build "$dir/build-web" -j "$jobs" >&2
  cmake --install "$dir/build-web" >&2
}

echo "== SDL2" >&2
configure libsdl2-[0-9]*/ -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF

echo "== Box2D" >&2
configure box2d-[0-9]*/ -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

echo "== freetype" >&2
# Plain TrueType outlines are all the game draws: none of freetype's optional codecs.
configure freetype-[0-9]*/ -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
  -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE

echo "== SDL2_image" >&2
# SVG through its own rasteriser, PNG through stb_image (loading) and miniz (saving screenshots).
configure libsdl2-image-[0-9]*/ -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

echo "== SDL2_ttf" >&2
configure libsdl2-ttf-[0-9]*/ -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF

echo "== SDL2_mixer" >&2
# The game's sounds are Ogg Vorbis, decoded by the stb_vorbis that SDL_mixer's own source
# carries (no libogg or libvorbis to build); WAV stays for the tests' own clips.
configure libsdl2-mixer-[0-9]*/ -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_WAVE=ON

echo "== hiredis" >&2
# The shared leaderboards' client, so the game links as on the desktop. A page has no TCP
# sockets, so it never reaches a leaderboard server; without --leaderboard nothing connects.
# Its Makefile would also build a shared library and call the host's ar: the sources are few.
(
  cd hiredis-[0-9]*/
  for source in net hiredis sds async read alloc; do
    emcc -O2 -std=c99 -c "$source.c" -o "$source.o" >&2
  done
  emar rcs libhiredis.a net.o hiredis.o sds.o async.o read.o alloc.o
  mkdir -p "$prefix/include/hiredis"
  cp hiredis.h read.h sds.h async.h alloc.h "$prefix/include/hiredis/"
  cp libhiredis.a "$prefix/lib/"
)

rm -rf "$work"
touch "$cache/$key/done"
echo "$prefix"
