#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace floe {

// Textures of the sprites under assets/sprites for one renderer. An SVG is rasterised at the
// size it is drawn at, rounded up to a size bucket, so it stays sharp at any window size
// without a texture per pixel of size; a PNG is loaded once at its own size.
class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The sprite's texture for drawing at about pixelWidth x pixelHeight; null when the sprite
  // is missing or unreadable (logged once per sprite).
  const Entry* Get(const std::string& sprite, float pixelWidth, float pixelHeight);
  // The sprite's own size (an SVG's width and height); zero when it is missing.
  Vector2 IntrinsicSize(const std::string& sprite);
  std::size_t textureCount() const { return textures_.size(); }
  void Clear();

  // The rasterising size for a picture that must be `pixels` wide at its largest side: the
  // next step of a ladder of four steps per doubling, at least 4 and at most 4096.
  static int SizeBucket(float pixels);

 private:
  struct Source {
    bool ok = false;
    bool svg = false;
    std::string bytes;  // the SVG text, rasterised again for each size bucket
    Vector2 size;
  };
  const Source& Load(const std::string& sprite);
  SDL_Texture* Rasterise(const Source& source, int bucket, int& w, int& h);

  SDL_Renderer* renderer_;
  std::map<std::string, Source> sources_;
  std::map<std::pair<std::string, int>, Entry> textures_;
};

}  // namespace floe
