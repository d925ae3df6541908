#include "platform/render/PixelCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/render/SpanImage.h"

namespace floe {
namespace {
template <BlendRule rule>
void BlendRun(const std::uint32_t* __restrict source, std::uint32_t* __restrict screen, int n) {
  for (int i = 0; i < n; ++i)
    screen[i] = rule == BlendRule::Converted ? PixelBlend::Converted(source[i], screen[i])
                                             : PixelBlend::SameOrder(source[i], screen[i]);
}

template <BlendRule rule>
void DrawRow(const SpanImage& image, int row, int x, const PixelCanvas::Clip& clip,
             std::uint32_t* screen) {
  const std::uint32_t* source = image.row(row);
  for (const SpanImage::Run* run = image.runsBegin(row); run != image.runsEnd(row); ++run) {
    int from = std::max(x + run->start, clip.x0);
    int to = std::min(x + run->start + run->length, clip.x1);
    if (to <= from) continue;
    const std::uint32_t* s = source + (from - x);
    if (run->kind == SpanImage::Kind::Opaque)
      std::memcpy(screen + from, s, static_cast<std::size_t>(to - from) * 4);
    else
      BlendRun<rule>(s, screen + from, to - from);
  }
}
}  // namespace

bool PixelCanvas::Accepts(const SDL_Surface* surface) {
  return surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 && surface->pixels &&
         !SDL_MUSTLOCK(surface);
}

PixelCanvas::PixelCanvas(SDL_Surface* target)
    : target_(target),
      width_(target->w),
      height_(target->h),
      pendingRows_(static_cast<std::size_t>(target->h), 0) {
  ClearClip();
}

std::uint32_t* PixelCanvas::Row(int y) const {
  return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target_->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * target_->pitch);
}

void PixelCanvas::SetClip(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) {
    clip_ = {};
    return;
  }
  clip_ = {std::clamp(x, 0, width_), std::clamp(y, 0, height_), std::clamp(x + width, 0, width_),
           std::clamp(y + height, 0, height_)};
}

void PixelCanvas::ClearClip() {
  clip_ = {0, 0, width_, height_};
}

void PixelCanvas::Clear(std::uint32_t argb) {
  clearColor_ = argb;
  std::fill(pendingRows_.begin(), pendingRows_.end(), 1);
  pendingCount_ = height_;
}

void PixelCanvas::ResolveRow(int y) {
  auto& pending = pendingRows_[static_cast<std::size_t>(y)];
  if (!pending) return;
  std::fill_n(Row(y), width_, clearColor_);
  pending = 0;
  --pendingCount_;
}

void PixelCanvas::Resolve() {
  for (int y = 0; pendingCount_ > 0 && y < height_; ++y) ResolveRow(y);
}

void PixelCanvas::Draw(const SpanImage& image, int x, int y) {
  int rowFrom = std::max(clip_.y0, y), rowTo = std::min(clip_.y1, y + image.height());
  if (clip_.x1 <= clip_.x0 || std::min(clip_.x1, x + image.width()) <= std::max(clip_.x0, x))
    return;
  bool wholeWidth = clip_.x0 == 0 && clip_.x1 == width_;
  for (int sy = rowFrom; sy < rowTo; ++sy) {
    int row = sy - y;
    if (pendingCount_ > 0 && pendingRows_[static_cast<std::size_t>(sy)]) {
      // A row the picture covers from edge to edge with opaque pixels needs no clearing.
      if (wholeWidth && image.Covers(row, -x, width_ - x)) {
        pendingRows_[static_cast<std::size_t>(sy)] = 0;
        --pendingCount_;
      } else {
        ResolveRow(sy);
      }
    }
    if (image.rule() == BlendRule::Converted)
      DrawRow<BlendRule::Converted>(image, row, x, clip_, Row(sy));
    else
      DrawRow<BlendRule::SameOrder>(image, row, x, clip_, Row(sy));
  }
}

}  // namespace floe
