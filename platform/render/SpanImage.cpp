#include "platform/render/SpanImage.h"

#include <SDL.h>

namespace floe {
namespace {
SpanImage::Kind KindOf(std::uint32_t argb) {
  return (argb >> 24) == 255 ? SpanImage::Kind::Opaque : SpanImage::Kind::Translucent;
}
}  // namespace

std::shared_ptr<const SpanImage> SpanImage::FromSurface(SDL_Surface* surface, BlendRule rule) {
  if (!surface || surface->format->BytesPerPixel != 4 || !surface->format->Amask) return nullptr;
  auto image = std::make_shared<SpanImage>();
  image->width_ = surface->w;
  image->height_ = surface->h;
  image->rule_ = rule;
  image->pixels_.resize(static_cast<std::size_t>(surface->w) *
                        static_cast<std::size_t>(surface->h));
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                        surface->pitch, SDL_PIXELFORMAT_ARGB8888, image->pixels_.data(),
                        surface->w * 4) != 0)
    return nullptr;
  image->rowRuns_.reserve(static_cast<std::size_t>(surface->h) + 1);
  for (int y = 0; y < surface->h; ++y) {
    image->rowRuns_.push_back(image->runs_.size());
    const std::uint32_t* row = image->row(y);
    for (int x = 0; x < surface->w;) {
      if ((row[x] >> 24) == 0) {
        ++x;
        continue;
      }
      Run run{x, 0, KindOf(row[x])};
      while (x < surface->w && (row[x] >> 24) != 0 && KindOf(row[x]) == run.kind) ++x;
      run.length = x - run.start;
      image->runs_.push_back(run);
    }
  }
  image->rowRuns_.push_back(image->runs_.size());
  return image;
}

bool SpanImage::Covers(int y, int x0, int x1) const {
  for (const Run* run = runsBegin(y); run != runsEnd(y); ++run)
    if (run->kind == Kind::Opaque && run->start <= x0 && run->start + run->length >= x1)
      return true;
  return x1 <= x0;
}

}  // namespace floe
