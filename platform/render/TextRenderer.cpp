#include "platform/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/io/FileSystem.h"
#include "platform/log/Debug.h"
#include "platform/scene/Engine.h"

namespace floe {
namespace {
constexpr std::uint64_t kKeepFrames = 300;
constexpr int kMaxPixelSize = 512;

// The code points of a UTF-8 line; a broken sequence counts as one unknown sign.
std::vector<std::uint32_t> CodePoints(const std::string& line) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < line.size();) {
    auto c = static_cast<unsigned char>(line[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= line.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}
}  // namespace

std::string TextRenderer::FontPath(bool bold) {
  // The fonts cut down to the game's characters at build time; the whole ones where a build
  // has none (a game run from its sources).
  std::string name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  std::string cut = Engine::Current().assetPath("fonts/" + name);
  return FileSystem::Exists(cut) ? cut : "/usr/share/fonts/truetype/dejavu/" + name;
}

void TextRenderer::CheckGlyphs(TTF_Font* font, const std::string& text) {
  if (!checked_.insert(text).second) return;
  for (std::uint32_t code : CodePoints(text)) {
    if (code >= 0x20 && !TTF_GlyphIsProvided32(font, code)) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code));
      Debug::LogWarning(std::string("The font has no glyph for ") + hex + " in \"" + text + "\"");
    }
  }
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
  CheckGlyphs(font, text);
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
  CheckGlyphs(font, text);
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

Rect TextRenderer::InkBox(const std::string& text, int pixelSize, bool bold, TextAlign align) {
  TTF_Font* font = Font(pixelSize, bold);
  if (!font || text.empty()) return {};
  float blockWidth = Measure(text, pixelSize, bold).x;
  int ascent = TTF_FontAscent(font), skip = TTF_FontLineSkip(font);
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  std::vector<std::string> lines = Lines(text);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (lines[n].empty()) continue;
    int lineWidth = 0, lineHeight = 0;
    TTF_SizeUTF8(font, lines[n].c_str(), &lineWidth, &lineHeight);
    float x = align == TextAlign::Left    ? 0
              : align == TextAlign::Right ? blockWidth - static_cast<float>(lineWidth)
                                          : (blockWidth - static_cast<float>(lineWidth)) / 2;
    float lineTop = static_cast<float>(n) * static_cast<float>(skip);
    int pen = 0;
    for (std::uint32_t cp : CodePoints(lines[n])) {
      int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
      if (TTF_GlyphMetrics32(font, cp, &minX, &maxX, &minY, &maxY, &advance) != 0) continue;
      if (maxX > minX && maxY > minY) {
        left = std::min(left, x + static_cast<float>(pen + minX));
        right = std::max(right, x + static_cast<float>(pen + maxX));
        top = std::min(top, lineTop + static_cast<float>(ascent - maxY));
        bottom = std::max(bottom, lineTop + static_cast<float>(ascent - minY));
      }
      pen += advance;
    }
  }
  if (right < left) return {};
  // A line whose first letter leans left of its pen is rendered shifted right by that much.
  if (left < 0) {
    right -= left;
    left = 0;
  }
  return {left, top, right - left, bottom - top};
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
