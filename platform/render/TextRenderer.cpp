#include "platform/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/log/Debug.h"

namespace floe {
namespace {
constexpr std::uint64_t kKeepFrames = 300;
constexpr int kMaxPixelSize = 512;
}  // namespace

std::string TextRenderer::FontPath(bool bold) {
  return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
              : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  ttfReady_ = TTF_Init() == 0;
}

TextRenderer::~TextRenderer() {
  for (auto& [key, r] : cache_) SDL_DestroyTexture(r.texture);
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto key = std::make_pair(pixelSize, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = ttfReady_ ? TTF_OpenFont(FontPath(bold).c_str(), pixelSize) : nullptr;
  if (!font && !warned_) {
    warned_ = true;
    Debug::LogWarning("Cannot open the font " + FontPath(bold) + "; text is not drawn");
  }
  fonts_[key] = font;
  return font;
}

const TextRenderer::Rendered* TextRenderer::Render(const std::string& text, int pixelSize,
                                                   bool bold, TextAlign align) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  auto key = std::make_tuple(text, pixelSize, bold, align);
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!surface) return nullptr;
  Rendered r;
  r.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  r.width = surface->w;
  r.height = surface->h;
  r.lastUsed = frame_;
  SDL_FreeSurface(surface);
  if (!r.texture) return nullptr;
  SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(r.texture, SDL_ScaleModeLinear);
  return &(cache_[key] = r);
}

Vector2 TextRenderer::Measure(const std::string& text, int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  if (!font || text.empty()) return {};
  int width = 0, lines = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    int w = 0, h = 0;
    std::string line = text.substr(start, end - start);
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
    width = std::max(width, w);
    ++lines;
    start = end + 1;
  }
  return {static_cast<float>(width), static_cast<float>(lines * TTF_FontLineSkip(font))};
}

void TextRenderer::EndFrame() {
  ++frame_;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace floe
