// Every sprite the game draws must load through SDL2_image's SVG loader (the one the game uses) and
// draw something; sprites meant for tinting must stay neutral, and the water must tile.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "platform/io/ResourcePath.h"

namespace {

const std::string kSpriteDir = floe::ResourcePath::SourceDir() + "/assets/sprites/";

// The sprites the game's screens refer to by name; every other SVG in the folder is checked as
// well.
const std::vector<std::string> kRequiredSprites = {
    "penguin_idle",   "penguin_walk_0", "penguin_walk_1", "penguin_walk_2", "penguin_walk_3",
    "ice_0",          "ice_1",          "ice_2",          "ice_3",          "water",
    "water_splash",   "marker",         "marker_blocked", "icon_fish",      "icon_gfish",
    "icon_snowflake", "icon_candy",     "icon_star",      "icon_heart",     "icon_pause",
    "icon_sound_on",  "icon_sound_off", "icon_music_on",  "icon_music_off", "button",
    "panel",          "circle",         "close"};

// Pieces of the menu screens drawn at their own shape (backgrounds, wide buttons, list cards,
// dialogs, tab strips): stretching a cell-sized picture would flatten their round corners.
// Every other sprite is one 128 x 128 cell.
const std::map<std::string, std::pair<int, int>> kScreenPieces = {
    {"button_wide", {512, 128}},
    {"button_play", {512, 128}},
    {"button_unlock", {512, 128}},
    {"pill", {300, 100}},
    {"card", {1000, 250}},
    {"panel_dialog", {940, 1100}},
    {"menu_background", {1080, 1920}},
    {"shop_background", {1080, 1920}},
    {"shop_tab_upgrades", {1020, 150}},
    {"shop_tab_powerups", {1020, 150}},
    {"shop_tab_fish", {1020, 150}},
    {"floe_stage", {620, 250}},
    {"heart_break_0", {128, 256}},
    {"heart_break_1", {128, 256}},
    {"heart_break_2", {128, 256}},
    {"heart_break_3", {128, 256}},
    {"heart_break_4", {128, 256}},
    {"thermometer_tube", {480, 96}},
    {"thermometer_fill", {480, 96}},
    {"map_open_sea", {1080, 1000}},
    {"map_pack_ice", {1080, 1000}},
    {"map_icebergs", {1080, 1000}},
    {"map_aurora", {1080, 1000}}};

std::pair<int, int> ShapeOf(const std::string& name) {
  auto it = kScreenPieces.find(name);
  return it == kScreenPieces.end() ? std::pair{128, 128} : it->second;
}

// Every SVG in the sprite folder, by name without extension, sorted.
std::vector<std::string> AllSprites() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kSpriteDir))
    if (entry.path().extension() == ".svg") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Rgba {
  int r, g, b, a;
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Loads as the game does: IMG_Load on an SDL_RWops, then one known pixel layout for reading.
SurfacePtr LoadSprite(const std::string& name) {
  SDL_RWops* rw = SDL_RWFromFile((kSpriteDir + name + ".svg").c_str(), "rb");
  if (rw == nullptr) return SurfacePtr(nullptr, SDL_FreeSurface);
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (loaded == nullptr) return SurfacePtr(nullptr, SDL_FreeSurface);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return SurfacePtr(rgba, SDL_FreeSurface);
}

Rgba PixelAt(const SDL_Surface* surface, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

long VisiblePixels(const SDL_Surface* surface) {
  long visible = 0;
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x) visible += PixelAt(surface, x, y).a > 0 ? 1 : 0;
  return visible;
}

int ColourDistance(Rgba a, Rgba b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

class SpriteAssetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { SDL_Init(0); }
  static void TearDownTestSuite() { SDL_Quit(); }
};

TEST_F(SpriteAssetsTest, EverySpriteLoadsAtCellSizeAndDrawsSomething) {
  std::vector<std::string> all = AllSprites();
  for (const std::string& name : kRequiredSprites)
    EXPECT_TRUE(std::binary_search(all.begin(), all.end(), name)) << name << ".svg is missing";
  for (const std::string& name : all) {
    SCOPED_TRACE(name);
    SurfacePtr sprite = LoadSprite(name);
    ASSERT_NE(sprite, nullptr) << IMG_GetError();
    auto [width, height] = ShapeOf(name);
    EXPECT_EQ(sprite->w, width);
    EXPECT_EQ(sprite->h, height);
    EXPECT_GT(VisiblePixels(sprite.get()), width * height / 20) << "draws almost nothing";
  }
}

// The loader silently skips what it cannot draw, so such art would just go missing in the game.
TEST_F(SpriteAssetsTest, SpritesUseOnlyWhatTheSvgLoaderDraws) {
  const std::vector<std::string> unsupported = {
      "<text", "<filter",   "filter=",   "class=", "<style", "<mask",
      "mask=", "<clipPath", "clip-path", "<use",   "<image", "<pattern"};
  for (const std::string& name : AllSprites()) {
    std::string svg = ReadText(kSpriteDir + name + ".svg");
    ASSERT_FALSE(svg.empty()) << name;
    auto [width, height] = ShapeOf(name);
    std::string viewBox =
        "viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) + "\"";
    EXPECT_NE(svg.find(viewBox), std::string::npos) << name;
    for (const std::string& token : unsupported)
      EXPECT_EQ(svg.find(token), std::string::npos) << name << " uses " << token;
  }
}

// Code colours these by multiplying, so any hue of their own would shift the colour asked for.
TEST_F(SpriteAssetsTest, TintableSpritesAreNeutralGrey) {
  for (const char* name : {"marker", "button", "button_wide", "circle"}) {
    SCOPED_TRACE(name);
    SurfacePtr sprite = LoadSprite(name);
    ASSERT_NE(sprite, nullptr);
    for (int y = 0; y < sprite->h; ++y) {
      for (int x = 0; x < sprite->w; ++x) {
        Rgba p = PixelAt(sprite.get(), x, y);
        if (p.a < 16) continue;  // edge pixels carry little colour and lose precision
        ASSERT_LE(std::abs(p.r - p.g) + std::abs(p.g - p.b), 6) << "at " << x << "," << y;
      }
    }
  }
}

TEST_F(SpriteAssetsTest, WaterTilesWithoutSeams) {
  SurfacePtr water = LoadSprite("water");
  ASSERT_NE(water, nullptr);
  int size = water->w, last = size - 1;
  double seam = 0, inner = 0;
  for (int i = 0; i < size; ++i) {
    EXPECT_EQ(PixelAt(water.get(), i, i).a, 255) << "water must cover the whole cell";
    seam += ColourDistance(PixelAt(water.get(), last, i), PixelAt(water.get(), 0, i));
    seam += ColourDistance(PixelAt(water.get(), i, last), PixelAt(water.get(), i, 0));
    for (int j = 0; j < last; ++j) {
      inner += ColourDistance(PixelAt(water.get(), j, i), PixelAt(water.get(), j + 1, i));
      inner += ColourDistance(PixelAt(water.get(), i, j), PixelAt(water.get(), i, j + 1));
    }
  }
  // Where tiles meet, the step from one edge to the opposite one is a step between neighbours; a
  // ripple cut off at an edge makes it much larger than the steps inside the tile. Strokes that
  // cross an edge do not rasterise quite alike on both sides, hence the allowance.
  EXPECT_LE(seam / (2 * size), 2 * inner / (2 * size * last));
}

TEST_F(SpriteAssetsTest, IceShrinksAsItMelts) {
  long previous = 128 * 128 + 1;
  for (const char* stage : {"ice_0", "ice_1", "ice_2", "ice_3"}) {
    SurfacePtr ice = LoadSprite(stage);
    ASSERT_NE(ice, nullptr) << stage;
    long visible = VisiblePixels(ice.get());
    EXPECT_LT(visible, previous) << stage << " is not smaller than the stage before";
    previous = visible;
  }
}

// The seven characters, in carousel order; each has a standing picture and four walking frames.
const char* const kCharacters[] = {"penguin",    "seal",       "vampire_penguin", "yeti",
                                   "polar_bear", "arctic_fox", "winter_seal"};

TEST_F(SpriteAssetsTest, EveryCharacterHasFourDistinctWalkFrames) {
  for (const char* character : kCharacters) {
    SCOPED_TRACE(character);
    EXPECT_NE(LoadSprite(std::string(character) + "_idle"), nullptr);
    std::vector<SurfacePtr> frames;
    for (int i = 0; i < 4; ++i) {
      frames.push_back(LoadSprite(std::string(character) + "_walk_" + std::to_string(i)));
      ASSERT_NE(frames.back(), nullptr) << "frame " << i;
    }
    for (std::size_t a = 0; a < frames.size(); ++a) {
      for (std::size_t b = a + 1; b < frames.size(); ++b) {
        long changed = 0;
        for (int y = 0; y < 128; ++y)
          for (int x = 0; x < 128; ++x)
            changed +=
                ColourDistance(PixelAt(frames[a].get(), x, y), PixelAt(frames[b].get(), x, y)) > 60;
        EXPECT_GT(changed, 100) << "frames " << a << " and " << b << " look the same";
      }
    }
  }
}

// A locked character is its own shadow: the idle picture's shape in blues, colours hidden,
// with a padlock in the lower right corner.
TEST_F(SpriteAssetsTest, LockedPicturesAreShadowsOfTheIdleOnes) {
  for (const char* character : kCharacters) {
    SCOPED_TRACE(character);
    SurfacePtr idle = LoadSprite(std::string(character) + "_idle");
    SurfacePtr locked = LoadSprite(std::string(character) + "_locked");
    ASSERT_NE(idle, nullptr);
    ASSERT_NE(locked, nullptr);
    long sameShape = 0, shape = 0, coloured = 0;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        if (x >= 78 && y >= 70) continue;  // the padlock
        Rgba a = PixelAt(idle.get(), x, y), b = PixelAt(locked.get(), x, y);
        if (a.a > 128) ++shape;
        if (a.a > 128 && b.a > 128) ++sameShape;
        if (b.a > 128 && (b.r > b.b || b.g > b.b)) ++coloured;
      }
    EXPECT_GT(shape, 2000);
    EXPECT_EQ(sameShape, shape);
    EXPECT_EQ(coloured, 0);
    long padlock = 0;
    for (int y = 100; y < 118; ++y)
      for (int x = 92; x < 112; ++x) {
        Rgba p = PixelAt(locked.get(), x, y);
        padlock += p.a > 128 && p.r > 200 && p.g > 150 && p.b < 100;  // the lock's amber body
      }
    EXPECT_GT(padlock, 40);
  }
}

}  // namespace
