/*
 * Clears and draws pictures directly in the surface's memory, reproducing SDL's blending. Clear
 * only marks the rows, and Draw settles the mark of each row it reaches before touching its
 * pixels: the mark is dropped if opaque pixels cover the row, otherwise the colour is written.
 * Each row of a picture is then drawn run by run within the clip, opaque runs copied and the
 * others blended. Resolve writes the rows still marked.
 */
#include "platform/render/PixelCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/render/SpanImage.h"

namespace floe {
namespace {
#if defined(__SSE2__)
// Two pixels widened to 16 bits a channel, alpha in every lane of its pixel.
inline __m128i AlphaLanes(__m128i wide) {
  // An ARGB pixel has its alpha in the top byte, so it lands in lane 3 of the low half and lane 3
  // of the high half.
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, _MM_SHUFFLE(3, 3, 3, 3)),
                             _MM_SHUFFLE(3, 3, 3, 3));
}

// PixelBlend's rules on two widened pixels at once.
template <BlendRule rule>
inline __m128i BlendWide(__m128i s, __m128i d) {
  // _mm_set_epi16 lists the highest lane first, so this selects lanes 7 and 3, the two alphas.
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  __m128i a = AlphaLanes(s);
  if constexpr (rule == BlendRule::Converted) {
    __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), a);
    // The sum is at most 255 x (256 - a) + 255 x a = 65280, so it fits an unsigned 16-bit lane and
    // the logical shift divides it correctly.
    __m128i colour =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d, keep), _mm_mullo_epi16(s, a)), 8);
    __m128i alpha = _mm_add_epi16(
        a, _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a)), 8));
    return _mm_or_si128(_mm_and_si128(alphaLanes, alpha), _mm_andnot_si128(alphaLanes, colour));
  } else {
    __m128i source = _mm_or_si128(s, _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
    __m128i na = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // Each product is shifted before the addition, as in the scalar rule; adding first would round
    // differently. White over white at alpha 128 gives 127 + 126 = 253, not 255.
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(source, a), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, na), 8));
  }
}
#endif

template <BlendRule rule>
void BlendRun(const std::uint32_t* source, std::uint32_t* screen, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(screen + i));
    __m128i low = BlendWide<rule>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i high = BlendWide<rule>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(screen + i), _mm_packus_epi16(low, high));
  }
#endif
  // Finishes the last pixels that do not fill a group of four, or the whole run without SSE2.
  for (; i < n; ++i)
    screen[i] = rule == BlendRule::Converted ? PixelBlend::Converted(source[i], screen[i])
                                             : PixelBlend::SameOrder(source[i], screen[i]);
}

template <BlendRule rule>
void DrawRow(const SpanImage& image, int row, int x, const PixelCanvas::Clip& clip,
             std::uint32_t* screen) {
  const std::uint32_t* source = image.row(row);
  for (const SpanImage::Run* run = image.runsBegin(row); run != image.runsEnd(row); ++run) {
    // Runs count columns from the picture's left edge. With x = -10, a run of 20 from column 5 and
    // a clip starting at 0, screen columns 0 to 15 are drawn, reading from source column 10.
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
  // The pitch counts bytes and may exceed four times the width, so the offset is applied before
  // the cast.
  return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target_->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * target_->pitch);
}

void PixelCanvas::SetClip(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) {
    clip_ = {};
    return;
  }
  // Both edges are clamped, not the size, so x = -5 with width 20 leaves columns 0 to 15.
  clip_ = {std::clamp(x, 0, width_), std::clamp(y, 0, height_), std::clamp(x + width, 0, width_),
           std::clamp(y + height, 0, height_)};
}

void PixelCanvas::ClearClip() {
  clip_ = {0, 0, width_, height_};
}

void PixelCanvas::Clear(std::uint32_t argb) {
  clearColor_ = argb;
  // Every row is marked anew, so one colour serves all pending rows and a second clear simply
  // replaces the first.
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
  // Under a narrower clip even an opaque picture leaves part of the row showing, which then needs
  // the clear.
  bool wholeWidth = clip_.x0 == 0 && clip_.x1 == width_;
  for (int sy = rowFrom; sy < rowTo; ++sy) {
    int row = sy - y;
    // The row must be settled before DrawRow, which blends with what is on the screen. Covers is
    // asked in the picture's columns: with x = -4 and a screen 100 wide, from 4 to 104.
    if (pendingCount_ > 0 && pendingRows_[static_cast<std::size_t>(sy)]) {
      // A row the picture covers from edge to edge with opaque pixels needs no clearing.
      if (wholeWidth && image.Covers(row, -x, width_ - x)) {
        // Mark and count change together; a mark left here would let Resolve paint over the
        // picture.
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
