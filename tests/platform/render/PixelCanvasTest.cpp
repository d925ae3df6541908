#include "platform/render/PixelCanvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/BlendProbe.h"
#include "platform/render/SpanImage.h"

namespace floe::testing {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

SurfacePtr MakeSurface(int w, int h, Uint32 format) {
  return {SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), SDL_FreeSurface};
}

Uint32& PixelOf(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

std::vector<Uint32> PixelsOf(SDL_Surface* s) {
  std::vector<Uint32> out;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) out.push_back(PixelOf(s, x, y));
  return out;
}

std::size_t Differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  std::size_t n = a.size() == b.size() ? 0 : std::max(a.size(), b.size());
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) n += a[i] != b[i];
  return n;
}

// SDL's software renderer putting `picture` unscaled at (x, y) on a copy of `screen`, with an
// optional clip rectangle: the pixels the canvas must give.
std::vector<Uint32> DrawnBySdl(SDL_Surface* screen, SDL_Surface* picture, int x, int y,
                               const SDL_Rect* clip = nullptr) {
  SurfacePtr copy{SDL_DuplicateSurface(screen), SDL_FreeSurface};
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(copy.get());
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (clip) SDL_RenderSetClipRect(renderer, clip);
  SDL_Rect dst{x, y, picture->w, picture->h};
  SDL_RenderCopy(renderer, texture, nullptr, &dst);
  SDL_RenderFlush(renderer);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  return PixelsOf(copy.get());
}

Uint32 TextureFormatOf(SDL_Surface* picture) {
  SurfacePtr screen = MakeSurface(1, 1, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen.get());
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
  Uint32 format = 0;
  SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  return format;
}

std::shared_ptr<const SpanImage> SpansOf(SDL_Surface* picture) {
  auto rule = BlendProbe::RuleFor(TextureFormatOf(picture));
  return rule ? SpanImage::FromSurface(picture, *rule) : nullptr;
}

// Every channel value of the picture over every channel value of the screen at every alpha,
// for the pixel formats pictures come in: SVGs and PNGs (ABGR8888) and text (ARGB8888).
class CanvasBlendTest : public ::testing::TestWithParam<Uint32> {};

TEST_P(CanvasBlendTest, EveryAlphaSourceAndScreenValueBlendsAsSdlDoes) {
  // Column = alpha, row = source value (each channel a different bijection of it).
  SurfacePtr picture = MakeSurface(256, 256, GetParam());
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      PixelOf(picture.get(), x, y) =
          SDL_MapRGBA(picture->format, static_cast<Uint8>(y), static_cast<Uint8>(y * 7 + 13),
                      static_cast<Uint8>(y * 31 + 5), static_cast<Uint8>(x));
  auto spans = SpansOf(picture.get());
  ASSERT_NE(spans, nullptr) << SDL_GetPixelFormatName(GetParam());
  SurfacePtr screen = MakeSurface(256, 256, SDL_PIXELFORMAT_ARGB8888);
  std::size_t differing = 0;
  for (int d = 0; d < 256; ++d) {
    // The screen's own alpha is full half the time, as a cleared screen's is.
    Uint8 screenAlpha = d % 2 == 0 ? 255 : static_cast<Uint8>(d * 3);
    Uint32 below = SDL_MapRGBA(screen->format, static_cast<Uint8>(d), static_cast<Uint8>(d * 5 + 1),
                               static_cast<Uint8>(d * 11 + 7), screenAlpha);
    SDL_FillRect(screen.get(), nullptr, below);
    std::vector<Uint32> expected = DrawnBySdl(screen.get(), picture.get(), 0, 0);
    PixelCanvas canvas(screen.get());
    canvas.Draw(*spans, 0, 0);
    differing += Differing(PixelsOf(screen.get()), expected);
  }
  EXPECT_EQ(differing, 0u);
}

INSTANTIATE_TEST_SUITE_P(PictureFormats, CanvasBlendTest,
                         ::testing::Values(SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888),
                         [](const auto& info) {
                           return info.param == SDL_PIXELFORMAT_ABGR8888 ? std::string("Abgr")
                                                                         : std::string("Argb");
                         });

// A picture with clear, translucent and opaque pixels in rows and columns of each.
SurfacePtr Patchwork(int w, int h) {
  SurfacePtr picture = MakeSurface(w, h, SDL_PIXELFORMAT_ABGR8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Uint8 alpha = (x / 3 + y / 2) % 3 == 0 ? 0 : (x + y) % 4 == 0 ? 255 : 40 + (x * 7) % 200;
      PixelOf(picture.get(), x, y) =
          SDL_MapRGBA(picture->format, static_cast<Uint8>(x * 9), static_cast<Uint8>(y * 13),
                      static_cast<Uint8>(x + y), alpha);
    }
  return picture;
}

struct Placement {
  std::string name;
  int x, y;
  bool clipped;
};
void PrintTo(const Placement& p, std::ostream* os) {
  *os << p.name;
}

class CanvasPlacementTest : public ::testing::TestWithParam<Placement> {};

// The picture cut by the screen's edges and by a clip rectangle as SDL cuts it.
TEST_P(CanvasPlacementTest, CutsThePictureAsSdlDoes) {
  SurfacePtr picture = Patchwork(23, 17);
  SurfacePtr screen = MakeSurface(40, 30, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) PixelOf(screen.get(), x, y) = 0xff102030u + x * 0x10305u + y;
  SDL_Rect clip{5, 4, 22, 15};
  const Placement& p = GetParam();
  std::vector<Uint32> expected =
      DrawnBySdl(screen.get(), picture.get(), p.x, p.y, p.clipped ? &clip : nullptr);
  auto spans = SpansOf(picture.get());
  ASSERT_NE(spans, nullptr);
  PixelCanvas canvas(screen.get());
  if (p.clipped) canvas.SetClip(clip.x, clip.y, clip.w, clip.h);
  canvas.Draw(*spans, p.x, p.y);
  EXPECT_EQ(Differing(PixelsOf(screen.get()), expected), 0u);
}

INSTANTIATE_TEST_SUITE_P(Places, CanvasPlacementTest,
                         ::testing::Values(Placement{"Inside", 8, 6, false},
                                           Placement{"OverTopLeft", -9, -5, false},
                                           Placement{"OverBottomRight", 30, 21, false},
                                           Placement{"OffTheLeft", -30, 2, false},
                                           Placement{"ClippedInside", 12, 8, true},
                                           Placement{"ClippedAcrossTheEdge", -4, 10, true},
                                           Placement{"OutsideTheClip", 30, 0, true}),
                         [](const auto& info) { return info.param.name; });

// A clear is written only where it shows: rows a picture covers edge to edge with opaque
// pixels are not cleared first, every other row is, and what is drawn afterwards lands on
// the cleared colour.
TEST(PixelCanvas, PendingClearShowsWhereverNoOpaqueRowCoversIt) {
  SurfacePtr screen = MakeSurface(20, 12, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(screen.get(), nullptr, 0xffabcdefu);
  SurfacePtr band = MakeSurface(20, 3, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(band.get(), nullptr, SDL_MapRGBA(band->format, 10, 200, 30, 255));
  PixelOf(band.get(), 7, 2) = SDL_MapRGBA(band->format, 10, 200, 30, 128);  // one soft pixel
  SurfacePtr narrow = Patchwork(6, 4);
  auto bandSpans = SpansOf(band.get());
  auto narrowSpans = SpansOf(narrow.get());
  ASSERT_TRUE(bandSpans && narrowSpans);

  SurfacePtr expected = MakeSurface(20, 12, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(expected.get(), nullptr, 0xff000102u);
  std::vector<Uint32> want = DrawnBySdl(expected.get(), band.get(), 0, 2);
  std::memcpy(expected->pixels, want.data(), want.size() * 4);
  want = DrawnBySdl(expected.get(), narrow.get(), 9, 1);

  PixelCanvas canvas(screen.get());
  canvas.Clear(0xff000102u);
  canvas.Draw(*bandSpans, 0, 2);
  canvas.Draw(*narrowSpans, 9, 1);
  canvas.Resolve();
  EXPECT_EQ(Differing(PixelsOf(screen.get()), want), 0u);
}

}  // namespace
}  // namespace floe::testing
