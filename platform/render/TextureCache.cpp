#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/io/FileSystem.h"
#include "platform/log/Debug.h"
#include "platform/render/BlendProbe.h"
#include "platform/scene/Engine.h"

namespace floe {
namespace {
constexpr int kMinBucket = 4;
#ifdef __EMSCRIPTEN__
// A phone's screen has more pixels than its processor rasterises quickly at the start: the few
// pictures larger than this (the full-screen backgrounds and dialogs) are drawn at this size and
// scaled up, a softening that a screen of two and a half device pixels per point hides.
constexpr int kMaxBucket = 1024;
#else
constexpr int kMaxBucket = 4096;
#endif

// The number of the attribute `name` in `tag` ("128" or "128px"), or a negative value.
float PixelAttribute(const std::string& tag, const std::string& name) {
  std::size_t at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) return -1;
  std::size_t start = at + name.size() + 3, end = tag.find('"', start);
  std::string value = tag.substr(start, end == std::string::npos ? 0 : end - start);
  if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0)
    value.resize(value.size() - 2);
  if (value.empty() || value.find_first_not_of("0123456789.") != std::string::npos) return -1;
  return std::strtof(value.c_str(), nullptr);
}

// The size an SVG declares in pixels, rounded up as SDL_image sizes it, read from its text, so
// that learning a sprite's size does not cost a rasterisation; false when it declares none that
// plainly (another unit, a missing attribute): then SDL_image is asked.
bool DeclaredSvgSize(const std::string& svg, int& w, int& h) {
  std::size_t open = svg.find("<svg");
  std::size_t close = open == std::string::npos ? open : svg.find('>', open);
  if (close == std::string::npos) return false;
  std::string tag = svg.substr(open, close - open);
  for (char& c : tag)
    if (c == '\n' || c == '\t' || c == '\r') c = ' ';
  float width = PixelAttribute(tag, "width"), height = PixelAttribute(tag, "height");
  if (!(width > 0 && height > 0)) return false;
  w = static_cast<int>(std::ceil(width));
  h = static_cast<int>(std::ceil(height));
  return true;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

constexpr std::size_t kMaxStretched = 1024;

SDL_Texture* ToTexture(SDL_Renderer* renderer, SDL_Surface* surface, int& w, int& h) {
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  w = surface->w;
  h = surface->h;
  SDL_FreeSurface(surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

// Hands the surface on, keeping a copy in `kept` when asked.
SDL_Surface* KeepPixels(SDL_Surface* surface, SDL_Surface** kept) {
  if (kept) *kept = SDL_DuplicateSurface(surface);
  return surface;
}

bool IsOpaque(SDL_Surface* surface) {
  if (!surface->format->Amask) return true;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & surface->format->Amask) != surface->format->Amask) return false;
  }
  return true;
}

// The largest rectangle of full-alpha pixels around the picture's centre column: each row's
// opaque run through that column, then the band of rows whose common run is largest.
void FindOpaqueRect(SDL_Surface* surface, TextureCache::Entry& entry) {
  int w = surface->w, h = surface->h, centre = w / 2;
  Uint32 amask = surface->format->Amask;
  std::vector<int> left(static_cast<std::size_t>(h), 0), right(static_cast<std::size_t>(h), -1);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                y * surface->pitch);
    auto opaque = [&](int x) { return (row[x] & amask) == amask; };
    if (!opaque(centre)) continue;
    int l = centre, r = centre;
    while (l > 0 && opaque(l - 1)) --l;
    while (r + 1 < w && opaque(r + 1)) ++r;
    left[static_cast<std::size_t>(y)] = l;
    right[static_cast<std::size_t>(y)] = r;
  }
  long best = 0;
  for (int y0 = 0; y0 < h; ++y0) {
    int l = 0, r = w - 1;
    for (int y1 = y0; y1 < h; ++y1) {
      l = std::max(l, left[static_cast<std::size_t>(y1)]);
      r = std::min(r, right[static_cast<std::size_t>(y1)]);
      if (r < l) break;
      long area = static_cast<long>(r - l + 1) * (y1 - y0 + 1);
      if (area > best) {
        best = area;
        entry.opaqueX = l;
        entry.opaqueY = y0;
        entry.opaqueW = r - l + 1;
        entry.opaqueH = y1 - y0 + 1;
      }
    }
  }
  // A sliver is not worth the extra blits.
  if (best * 4 < static_cast<long>(w) * h) entry.opaqueW = entry.opaqueH = 0;
}

// The texture's pixels in the texture's own format, as the software renderer holds them.
SDL_Surface* PixelsOf(SDL_Texture* texture, SDL_Surface* from) {
  Uint32 format = 0;
  if (!texture || SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0)
    return nullptr;
  if (SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_INDEXED(format)) return nullptr;
  return SDL_ConvertSurfaceFormat(from, format, 0);
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
              (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextureCache::~TextureCache() {
  Clear();
}

void TextureCache::ClearStretched() {
  for (auto& [key, entry] : stretched_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  stretched_.clear();
}

void TextureCache::Clear() {
  ClearStretched();
  for (auto& [key, entry] : textures_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (entry.pixels) SDL_FreeSurface(entry.pixels);
  }
  textures_.clear();
}

const TextureCache::Entry* TextureCache::GetStretched(const Entry& entry, int width, int height) {
  if (!software_ || !stretching_ || !entry.pixels || width <= 0 || height <= 0) return nullptr;
  auto key = std::make_tuple(entry.texture, width, height);
  if (auto it = stretched_.find(key); it != stretched_.end())
    return it->second.texture ? &it->second : nullptr;
  if (stretched_.size() >= kMaxStretched) ClearStretched();
  Entry made;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, entry.pixels->format->format);
  if (surface && SDL_SoftStretchLinear(entry.pixels, nullptr, surface, nullptr) == 0) {
    made.opaque = IsOpaque(surface);
    if (!made.opaque && surface->format->Amask) FindOpaqueRect(surface, made);
    if (spans_)
      if (auto rule = BlendProbe::RuleFor(surface->format->format))
        made.spans = SpanImage::FromSurface(surface, *rule);
    made.texture = ToTexture(renderer_, surface, made.width, made.height);
  } else if (surface) {
    SDL_FreeSurface(surface);
  }
  auto& stored = stretched_[key] = made;
  return stored.texture ? &stored : nullptr;
}

int TextureCache::SizeBucket(float pixels) {
  if (!(pixels > kMinBucket)) return kMinBucket;
  if (pixels >= kMaxBucket) return kMaxBucket;
  float steps = std::ceil(std::log2(pixels) * 4.0f - 1e-4f);
  int bucket = static_cast<int>(std::ceil(std::exp2(steps / 4.0f) - 1e-3f));
  return std::clamp(std::max(bucket, static_cast<int>(std::ceil(pixels))), kMinBucket, kMaxBucket);
}

const TextureCache::Source& TextureCache::Load(const std::string& sprite) {
  auto it = sources_.find(sprite);
  if (it != sources_.end()) return it->second;
  Source& source = sources_[sprite];
  std::string path = Engine::Current().assetPath("sprites/" + sprite);
  source.svg = EndsWith(sprite, ".svg");
  SDL_Surface* probe = nullptr;
  if (source.svg) {
    source.bytes = FileSystem::ReadFile(path).value_or("");
    if (int w = 0, h = 0; DeclaredSvgSize(source.bytes, w, h)) {
      source.ok = true;
      source.size = {static_cast<float>(w), static_cast<float>(h)};
      return source;
    }
    if (!source.bytes.empty()) {
      SDL_RWops* rw =
          SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
      probe = IMG_LoadSizedSVG_RW(rw, 0, 0);
      SDL_RWclose(rw);
    }
  } else {
    probe = IMG_Load(path.c_str());
  }
  if (!probe || probe->w <= 0 || probe->h <= 0) {
    Debug::LogWarning("Cannot load sprite " + sprite);
    if (probe) SDL_FreeSurface(probe);
    return source;
  }
  source.ok = true;
  source.size = {static_cast<float>(probe->w), static_cast<float>(probe->h)};
  if (!source.svg) {
    // A PNG has one size: its texture is made now and serves every bucket.
    Entry entry;
    SDL_Surface* kept = nullptr;
    entry.texture = ToTexture(renderer_, KeepPixels(probe, software_ ? &kept : nullptr),
                              entry.width, entry.height);
    if (kept && entry.texture) entry.pixels = PixelsOf(entry.texture, kept);
    if (kept) SDL_FreeSurface(kept);
    textures_[{sprite, 0}] = entry;
  } else {
    SDL_FreeSurface(probe);
  }
  return source;
}

Vector2 TextureCache::IntrinsicSize(const std::string& sprite) {
  const Source& source = Load(sprite);
  return source.ok ? source.size : Vector2{};
}

SDL_Texture* TextureCache::Rasterise(const Source& source, int bucket, int& w, int& h,
                                     SDL_Surface** pixels) {
  float longest = std::max(source.size.x, source.size.y);
  float scale = static_cast<float>(bucket) / longest;
  int width = std::max(1, static_cast<int>(std::lround(source.size.x * scale)));
  int height = std::max(1, static_cast<int>(std::lround(source.size.y * scale)));
  SDL_RWops* rw = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  SDL_Texture* texture =
      ToTexture(renderer_, surface ? KeepPixels(surface, pixels) : nullptr, w, h);
  if (pixels && *pixels && texture) {
    SDL_Surface* converted = PixelsOf(texture, *pixels);
    SDL_FreeSurface(*pixels);
    *pixels = converted;
  }
  return texture;
}

const TextureCache::Entry* TextureCache::Get(const std::string& sprite, float pixelWidth,
                                             float pixelHeight) {
  const Source& source = Load(sprite);
  if (!source.ok) return nullptr;
  if (!source.svg) return &textures_[{sprite, 0}];
  // The bucket covers the larger of the two scales, so a stretched picture is never magnified.
  float scale =
      std::max(std::abs(pixelWidth) / source.size.x, std::abs(pixelHeight) / source.size.y);
  int bucket = SizeBucket(std::max(source.size.x, source.size.y) * scale);
  auto key = std::make_pair(sprite, bucket);
  auto it = textures_.find(key);
  if (it != textures_.end()) return it->second.texture ? &it->second : nullptr;
  Entry entry;
  entry.texture =
      Rasterise(source, bucket, entry.width, entry.height, software_ ? &entry.pixels : nullptr);
  if (!entry.texture) Debug::LogWarning("Cannot rasterise sprite " + sprite);
  auto& stored = textures_[key] = entry;
  return stored.texture ? &stored : nullptr;
}

}  // namespace floe
