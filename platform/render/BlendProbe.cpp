/*
 * Finds out by experiment which rule SDL's software renderer uses to blend a pixel format. Measure
 * lets SDL blend a strip of generated pixels and checks the outcome against PixelBlend's
 * arithmetic; RuleFor remembers the answer for each format. Source and screen pixels depend on
 * their position alone, so the comparison computes them again instead of keeping copies of what
 * SDL was given.
 */
#include "platform/render/BlendProbe.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace floe {
namespace {
constexpr int kRows = 48;  // colour pairs tried at each alpha

// Scrambles the bits with shifts and multiplications that wrap modulo 2^32, so neighbouring
// positions get very different colours that are the same in each run.
std::uint32_t Mix(std::uint32_t v) {
  v ^= v >> 15;
  v *= 0x2c1b3c6du;
  v ^= v >> 12;
  v *= 0x297a2d39u;
  return v ^ (v >> 15);
}

// The source in ARGB order at column x (alpha x, kept off 0 and 255) and row y.
std::uint32_t SourceAt(int x, int y) {
  // Columns 0 and 255 repeat alphas 1 and 254, as the rules are not meant for the two extremes.
  std::uint32_t alpha = static_cast<std::uint32_t>(x < 1 ? 1 : x > 254 ? 254 : x);
  return alpha << 24 | (Mix(static_cast<std::uint32_t>(y * 977 + x)) & 0xffffffu);
}
// The screen below it: opaque on even rows, as a cleared screen is, translucent on odd ones.
std::uint32_t ScreenAt(int x, int y) {
  std::uint32_t v = Mix(static_cast<std::uint32_t>(y * 131 + x + 7919));
  return y % 2 == 0 ? (v | 0xff000000u) : v;
}

struct Surfaces {
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> screen{nullptr, SDL_FreeSurface};
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> source{nullptr, SDL_FreeSurface};
};

// SDL's blend of the strip, or empty when SDL cannot do it.
std::vector<std::uint32_t> BlendBySdl(std::uint32_t format) {
  Surfaces s;
  s.screen.reset(SDL_CreateRGBSurfaceWithFormat(0, 256, kRows, 32, SDL_PIXELFORMAT_ARGB8888));
  s.source.reset(SDL_CreateRGBSurfaceWithFormat(0, 256, kRows, 32, format));
  if (!s.screen || !s.source) return {};
  SDL_PixelFormat* argb = s.screen->format;
  for (int y = 0; y < kRows; ++y) {
    auto* screenRow = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s.screen->pixels) +
                                                       y * s.screen->pitch);
    auto* sourceRow = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s.source->pixels) +
                                                       y * s.source->pitch);
    for (int x = 0; x < 256; ++x) {
      screenRow[x] = ScreenAt(x, y);
      Uint8 r, g, b, a;
      // SourceAt packs its pixel as ARGB, so it is taken apart with the screen's format and packed
      // again in the format under test.
      SDL_GetRGBA(SourceAt(x, y), argb, &r, &g, &b, &a);
      sourceRow[x] = SDL_MapRGBA(s.source->format, r, g, b, a);
    }
  }
  std::vector<std::uint32_t> out;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(s.screen.get());
  if (!renderer) return out;
  SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, 256, kRows);
  // The flush makes SDL carry out its queued copy before the pixels are read. A failure at any
  // step leaves the result empty, which Measure takes as no answer.
  if (texture && SDL_UpdateTexture(texture, nullptr, s.source->pixels, s.source->pitch) == 0 &&
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND) == 0 &&
      SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0 && SDL_RenderFlush(renderer) == 0) {
    for (int y = 0; y < kRows; ++y) {
      auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<Uint8*>(s.screen->pixels) +
                                                         y * s.screen->pitch);
      out.insert(out.end(), row, row + 256);
    }
  }
  // The texture goes first, because destroying a renderer also frees its textures.
  if (texture) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  return out;
}

bool Follows(BlendRule rule, const std::vector<std::uint32_t>& sdl) {
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < 256; ++x)
      if (PixelBlend::Apply(rule, SourceAt(x, y), ScreenAt(x, y)) !=
          sdl[static_cast<std::size_t>(y * 256 + x)])
        return false;
  return true;
}
}  // namespace

std::optional<BlendRule> BlendProbe::Measure(std::uint32_t format) {
  // The strip is written as 32-bit words, so other pixel sizes cannot be probed.
  if (SDL_BYTESPERPIXEL(format) != 4 || !SDL_ISPIXELFORMAT_ALPHA(format)) return std::nullopt;
  std::vector<std::uint32_t> sdl = BlendBySdl(format);
  if (sdl.empty()) return std::nullopt;
  for (BlendRule rule : {BlendRule::Converted, BlendRule::SameOrder})
    if (Follows(rule, sdl)) return rule;
  return std::nullopt;
}

std::optional<BlendRule> BlendProbe::RuleFor(std::uint32_t format) {
  static std::mutex mutex;
  static std::map<std::uint32_t, std::optional<BlendRule>> known;
  // Held during the measurement too, so threads asking at once measure a format only once. A
  // format that follows neither rule is remembered as well.
  std::lock_guard<std::mutex> lock(mutex);
  auto it = known.find(format);
  if (it == known.end()) it = known.emplace(format, Measure(format)).first;
  return it->second;
}

}  // namespace floe
