// Renders SVG sprites through SDL2_image's own SVG loader, the one the game uses, so the art can be
// checked and looked at exactly as the game will see it.
//
// Usage: floe_svgcheck [--size N] [--out DIR] [--sheet FILE.png] [--tile] FILE.svg...
//   --size N     rasterise at N x N pixels (default: the size the SVG declares)
//   --out DIR    write one PNG per SVG into DIR
//   --sheet F    write all sprites side by side on a sea-blue background into F
//   --tile       write each PNG as 3 x 3 copies of the sprite, to check that it tiles seamlessly
// Exits 1 when any file fails to load, has no size, or draws no visible pixel.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Options {
  int size = 0;
  std::string outDir;
  std::string sheet;
  bool tile = false;
  std::vector<std::string> files;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool ParseArgs(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--size" && hasValue) {
      options.size = std::atoi(argv[++i]);
    } else if (arg == "--out" && hasValue) {
      options.outDir = argv[++i];
    } else if (arg == "--sheet" && hasValue) {
      options.sheet = argv[++i];
    } else if (arg == "--tile") {
      options.tile = true;
    } else if (arg.starts_with("--")) {
      return false;
    } else {
      options.files.push_back(arg);
    }
  }
  return !options.files.empty();
}

SurfacePtr LoadSvg(const std::string& path, int size) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (rw == nullptr) return SurfacePtr(nullptr, SDL_FreeSurface);
  SDL_Surface* loaded = size > 0 ? IMG_LoadSizedSVG_RW(rw, size, size) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (loaded == nullptr) return SurfacePtr(nullptr, SDL_FreeSurface);
  // One known layout makes the pixel count below independent of the loader's choice.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return SurfacePtr(rgba, SDL_FreeSurface);
}

long VisiblePixels(SDL_Surface* surface) {
  long visible = 0;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x) visible += row[x * 4 + 3] > 0 ? 1 : 0;
  }
  return visible;
}

std::string BaseName(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  return name.substr(0, name.find_last_of('.'));
}

void AddToSheet(SDL_Surface* sheet, SDL_Surface* sprite, int index, int cell) {
  int columns = sheet->w / cell;
  SDL_Rect place{(index % columns) * cell + (cell - sprite->w) / 2,
                 (index / columns) * cell + (cell - sprite->h) / 2, sprite->w, sprite->h};
  SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(sprite, nullptr, sheet, &place);
}

SurfacePtr TileThreeByThree(SDL_Surface* sprite) {
  SDL_Surface* tiled =
      SDL_CreateRGBSurfaceWithFormat(0, sprite->w * 3, sprite->h * 3, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_NONE);
  for (int i = 0; i < 9; ++i) {
    SDL_Rect place{(i % 3) * sprite->w, (i / 3) * sprite->h, sprite->w, sprite->h};
    SDL_BlitSurface(sprite, nullptr, tiled, &place);
  }
  return SurfacePtr(tiled, SDL_FreeSurface);
}

SurfacePtr MakeSheet(std::size_t count, int cell) {
  int columns = count < 6 ? static_cast<int>(count) : 6;
  int rows = static_cast<int>((count + columns - 1) / columns);
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, columns * cell, rows * cell, 32, SDL_PIXELFORMAT_RGBA32);
  // Alternate two sea blues so each sprite's cell stays visible.
  for (int i = 0; i < columns * rows; ++i) {
    SDL_Rect r{(i % columns) * cell, (i / columns) * cell, cell, cell};
    bool dark = ((i % columns) + (i / columns)) % 2 == 0;
    SDL_FillRect(
        sheet, &r,
        SDL_MapRGB(sheet->format, dark ? 0x12 : 0x1b, dark ? 0x3a : 0x4a, dark ? 0x5e : 0x72));
  }
  return SurfacePtr(sheet, SDL_FreeSurface);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArgs(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: %s [--size N] [--out DIR] [--sheet FILE.png] [--tile] FILE.svg...\n",
                 argv[0]);
    return 2;
  }
  SDL_Init(0);
  int failures = 0;
  std::vector<SurfacePtr> sprites;
  for (const std::string& file : options.files) {
    SurfacePtr sprite = LoadSvg(file, options.size);
    long visible = sprite ? VisiblePixels(sprite.get()) : 0;
    bool ok = sprite && sprite->w > 0 && sprite->h > 0 && visible > 0;
    if (sprite) {
      std::printf("%-28s %dx%d visible %.1f%%%s\n", BaseName(file).c_str(), sprite->w, sprite->h,
                  100.0 * visible / (sprite->w * sprite->h), ok ? "" : "  FAILED");
    } else {
      std::printf("%-28s FAILED to load: %s\n", BaseName(file).c_str(), IMG_GetError());
    }
    failures += ok ? 0 : 1;
    if (sprite && !options.outDir.empty()) {
      std::string png = options.outDir + "/" + BaseName(file) + ".png";
      if (options.tile) {
        IMG_SavePNG(TileThreeByThree(sprite.get()).get(), png.c_str());
      } else {
        IMG_SavePNG(sprite.get(), png.c_str());
      }
    }
    if (sprite) sprites.push_back(std::move(sprite));
  }
  if (!options.sheet.empty() && !sprites.empty()) {
    int cell = 0;
    for (const SurfacePtr& s : sprites) cell = std::max({cell, s->w + 16, s->h + 16});
    SurfacePtr sheet = MakeSheet(sprites.size(), cell);
    for (std::size_t i = 0; i < sprites.size(); ++i)
      AddToSheet(sheet.get(), sprites[i].get(), static_cast<int>(i), cell);
    IMG_SavePNG(sheet.get(), options.sheet.c_str());
  }
  SDL_Quit();
  return failures == 0 ? 0 : 1;
}
