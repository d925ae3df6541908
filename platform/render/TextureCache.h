#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "platform/core/Math.h"
#include "platform/render/SpanImage.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace floe {

// Textures of the sprites under assets/sprites for one renderer. An SVG is rasterised at the
// size it is drawn at, rounded up to a size bucket, so it stays sharp at any window size
// without a texture per pixel of size; a PNG is loaded once at its own size.
class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    SDL_Surface* pixels = nullptr;  // owned; the texture's pixels, kept by a software cache
    bool opaque = false;            // every pixel has full alpha
    // A rectangle of the picture whose pixels all have full alpha (empty when none is worth
    // it), in pixels from the top-left corner: drawn as a plain copy, which is what blending
    // does to such pixels, at a fraction of the cost.
    int opaqueX = 0, opaqueY = 0, opaqueW = 0, opaqueH = 0;
    // A stretched picture's pixels for drawing straight into the screen (see SetSpans).
    std::shared_ptr<const SpanImage> spans;
  };

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The sprite's texture for drawing at about pixelWidth x pixelHeight; null when the sprite
  // is missing or unreadable (logged once per sprite).
  const Entry* Get(const std::string& sprite, float pixelWidth, float pixelHeight);
  // The sprite's own size (an SVG's width and height); zero when it is missing.
  Vector2 IntrinsicSize(const std::string& sprite);
  // For a software renderer: `entry` already stretched to exactly width x height pixels, the
  // way the renderer stretches it for each draw (linear filtering into a picture of the drawn
  // size, then an unscaled blit), made once and kept; null elsewhere or when it cannot be made.
  // Drawing it unscaled gives the same pixels without stretching every frame.
  const Entry* GetStretched(const Entry& entry, int width, int height);
  bool software() const { return software_; }
  // Stretched pictures on or off (on by default for a software renderer; off, every draw is
  // stretched by the renderer itself, which is what the stretched ones must match).
  void SetStretching(bool on) {
    stretching_ = on;
    ClearStretched();
  }
  // Stretched pictures also kept as SpanImages, for a renderer that draws them itself.
  void SetSpans(bool on) {
    spans_ = on;
    ClearStretched();
  }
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
  // The texture for one size bucket; with `pixels`, also its pixels for stretching later.
  SDL_Texture* Rasterise(const Source& source, int bucket, int& w, int& h, SDL_Surface** pixels);

  void ClearStretched();

  SDL_Renderer* renderer_;
  bool software_ = false;
  bool stretching_ = true;
  bool spans_ = false;
  std::map<std::string, Source> sources_;
  std::map<std::pair<std::string, int>, Entry> textures_;
  // By the texture they come from and their size; emptied when it grows past a bound, since
  // pictures drawn at ever new sizes would otherwise pile up.
  std::map<std::tuple<SDL_Texture*, int, int>, Entry> stretched_;
};

}  // namespace floe
