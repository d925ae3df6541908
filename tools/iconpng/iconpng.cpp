// Draws the app's icon: SVG layers rasterised through SDL2_image's own SVG loader (the one the
// game uses) and laid over each other, each at a share of the icon's width, centred.
//
// Usage: floe_iconpng SIZE OUT.png LAYER.svg[:SHARE]...   (SHARE 0 to 1, default 1)
// Exits 1 when a layer cannot be drawn or the PNG cannot be written.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool DrawLayer(SDL_Surface* icon, const std::string& spec) {
  std::size_t colon = spec.rfind(':');
  std::string file = colon == std::string::npos ? spec : spec.substr(0, colon);
  double share = colon == std::string::npos ? 1.0 : std::atof(spec.c_str() + colon + 1);
  int side = static_cast<int>(std::lround(icon->w * share));
  SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
  SurfacePtr layer(in ? IMG_LoadSizedSVG_RW(in, side, side) : nullptr, SDL_FreeSurface);
  if (in) SDL_RWclose(in);
  if (!layer) {
    std::fprintf(stderr, "floe_iconpng: cannot draw %s: %s\n", file.c_str(), IMG_GetError());
    return false;
  }
  SDL_SetSurfaceBlendMode(layer.get(), SDL_BLENDMODE_BLEND);
  SDL_Rect at{(icon->w - layer->w) / 2, (icon->h - layer->h) / 2, layer->w, layer->h};
  return SDL_BlitSurface(layer.get(), nullptr, icon, &at) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SIZE OUT.png LAYER.svg[:SHARE]...\n", argv[0]);
    return 2;
  }
  int size = std::atoi(argv[1]);
  SurfacePtr icon(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32),
                  SDL_FreeSurface);
  if (size <= 0 || !icon) return 1;
  SDL_FillRect(icon.get(), nullptr, SDL_MapRGBA(icon->format, 0, 0, 0, 0));
  for (int i = 3; i < argc; ++i)
    if (!DrawLayer(icon.get(), argv[i])) return 1;
  if (IMG_SavePNG(icon.get(), argv[2]) != 0) {
    std::fprintf(stderr, "floe_iconpng: cannot write %s: %s\n", argv[2], IMG_GetError());
    return 1;
  }
  return 0;
}
