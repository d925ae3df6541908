#pragma once
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace floe {

class SpanImage;

// Draws straight into an ARGB8888 surface (the headless screen) what SDL's software renderer
// would draw there for the most common operations, pixel for pixel but without its general
// blitters: clearing, and putting an unscaled picture with per-pixel alpha at whole pixels.
// A clear is kept pending row by row and written only where a later draw does not cover the
// whole row with opaque pixels (the water under a board does), or when Resolve is called
// before anything else reads or draws on the surface.
class PixelCanvas {
 public:
  struct Clip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1), within the surface
  };

  // Whether a surface can be drawn on directly (ARGB8888 pixels in memory).
  static bool Accepts(const SDL_Surface* surface);
  explicit PixelCanvas(SDL_Surface* target);  // an accepted surface, not owned

  // As SDL's clip rectangle: width or height <= 0 clips everything away.
  void SetClip(int x, int y, int width, int height);
  void ClearClip();
  // The whole surface filled with `argb`, ignoring the clip as SDL's clear does.
  void Clear(std::uint32_t argb);
  // `image` with its top-left corner at (x, y), clipped.
  void Draw(const SpanImage& image, int x, int y);
  // Writes the pending clear.
  void Resolve();

 private:
  std::uint32_t* Row(int y) const;
  void ResolveRow(int y);

  SDL_Surface* target_;  // not owned
  int width_ = 0, height_ = 0;
  Clip clip_;
  std::uint32_t clearColor_ = 0;
  std::vector<std::uint8_t> pendingRows_;
  int pendingCount_ = 0;
};

}  // namespace floe
