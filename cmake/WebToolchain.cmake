# Cross-compiles Floe for the browser with Debian's emscripten, against the libraries that
# tools/web/build-libs.sh built into FLOE_WEB_PREFIX (a folder in the cache outside the clone).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(FLOE_WEB_PREFIX "" CACHE PATH "The libraries built for the browser by tools/web/build-libs.sh")
if(NOT FLOE_WEB_PREFIX AND DEFINED ENV{FLOE_WEB_PREFIX})
  set(FLOE_WEB_PREFIX "$ENV{FLOE_WEB_PREFIX}" CACHE PATH "" FORCE)
endif()
if(NOT EXISTS "${FLOE_WEB_PREFIX}/lib/pkgconfig/sdl2.pc")
  message(FATAL_ERROR "FLOE_WEB_PREFIX='${FLOE_WEB_PREFIX}' holds no libraries built for the browser: "
                      "run tools/web/build-libs.sh (make web does)")
endif()
# try_compile projects see the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FLOE_WEB_PREFIX)

list(PREPEND CMAKE_FIND_ROOT_PATH "${FLOE_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${FLOE_WEB_PREFIX}")
# pkg-config reads only the browser's .pc files, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} "${FLOE_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# emscripten's JavaScript tools need Debian's node modules (node-acorn), which a node from
# outside Debian does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
