# The libraries of the browser build: static wasm builds of Debian's sources in FLOE_WEB_PREFIX,
# found through the CMake packages they install. They stand in for the desktop's pkg-config
# target PkgConfig::SDL2, so the rest of the build is the same for both.
# By path: emscripten's own sysroot holds a stand-in SDL2 package that would fetch its port.
find_package(SDL2 REQUIRED CONFIG PATHS ${FLOE_WEB_PREFIX}/lib/cmake/SDL2 NO_DEFAULT_PATH)
find_package(Freetype REQUIRED)
# SDL2_image reads PNG with its own stb_image, yet its package asks for libpng all the same:
# an empty stand-in answers that, and nothing links it.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(box2d REQUIRED)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2_image::SDL2_image-static
                      SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)
set(SDL2_INCLUDE_DIRS ${FLOE_WEB_PREFIX}/include/SDL2)
# The shared leaderboards' client, as the desktop's pkg-config names it.
add_library(PkgConfig::HIREDIS INTERFACE IMPORTED)
set_target_properties(PkgConfig::HIREDIS PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${FLOE_WEB_PREFIX}/include/hiredis
  INTERFACE_LINK_LIBRARIES ${FLOE_WEB_PREFIX}/lib/libhiredis.a)

# nlohmann/json is header-only: the host's headers, through a folder that holds nothing else, so
# that no other host header can shadow the browser's C library.
set(FLOE_WEB_JSON ${CMAKE_BINARY_DIR}/web-json)
file(MAKE_DIRECTORY ${FLOE_WEB_JSON})
file(CREATE_LINK /usr/include/nlohmann ${FLOE_WEB_JSON}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${FLOE_WEB_JSON})

# emscripten 3.1.6's libc++ has coroutines only as std::experimental: web/compat/coroutine names
# them in std, and its compiler's note that the experimental names are going away is expected.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The game catches exceptions (an unreadable file, a bad number), so they must be caught in the
# browser too; emscripten's default would abort instead.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
