#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/io/FileSystem.h"
#include "platform/log/Debug.h"
#include "platform/scene/Engine.h"

namespace floe {
namespace {
constexpr int kMinBucket = 4;
constexpr int kMaxBucket = 4096;

bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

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
}  // namespace

TextureCache::~TextureCache() {
  Clear();
}

void TextureCache::Clear() {
  for (auto& [key, entry] : textures_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  textures_.clear();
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
    entry.texture = ToTexture(renderer_, probe, entry.width, entry.height);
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

SDL_Texture* TextureCache::Rasterise(const Source& source, int bucket, int& w, int& h) {
  float longest = std::max(source.size.x, source.size.y);
  float scale = static_cast<float>(bucket) / longest;
  int width = std::max(1, static_cast<int>(std::lround(source.size.x * scale)));
  int height = std::max(1, static_cast<int>(std::lround(source.size.y * scale)));
  SDL_RWops* rw = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return ToTexture(renderer_, surface, w, h);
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
  entry.texture = Rasterise(source, bucket, entry.width, entry.height);
  if (!entry.texture) Debug::LogWarning("Cannot rasterise sprite " + sprite);
  auto& stored = textures_[key] = entry;
  return stored.texture ? &stored : nullptr;
}

}  // namespace floe
