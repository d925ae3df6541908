#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/core/Math.h"
#include "platform/core/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace floe {

enum class TextAlign { Left, Center, Right };

// Text drawn with the DejaVu fonts. Text is rendered white and tinted when drawn; rendered
// lines are cached per text, pixel size, weight and alignment, and a texture not used for a
// few hundred frames is dropped, so a counter that changes every frame does not pile up
// textures.
class TextRenderer {
 public:
  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };

  explicit TextRenderer(SDL_Renderer* renderer);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The text as a texture; lines break at '\n' and are aligned within the block. Null for
  // empty text or when no font can be opened.
  const Rendered* Render(const std::string& text, int pixelSize, bool bold, TextAlign align);
  // The size the text would take, in pixels.
  Vector2 Measure(const std::string& text, int pixelSize, bool bold);
  // The box the drawn glyphs cover (their ink, not their line boxes), in pixels from the
  // top-left corner of the block Render makes; empty for empty text or without a font.
  Rect InkBox(const std::string& text, int pixelSize, bool bold, TextAlign align);
  // Drops the textures that have not been used lately; called once a frame.
  void EndFrame();
  std::size_t cachedCount() const { return cache_.size(); }

  static std::string FontPath(bool bold);

 private:
  TTF_Font* Font(int pixelSize, bool bold);
  // Warns once per text of each character the font cannot draw (a font cut too far).
  void CheckGlyphs(TTF_Font* font, const std::string& text);

  SDL_Renderer* renderer_;
  bool ttfReady_ = false;
  bool warned_ = false;
  std::uint64_t frame_ = 0;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::set<std::string> checked_;  // texts whose characters were looked up
  std::map<std::tuple<std::string, int, bool, TextAlign>, Rendered> cache_;
};

}  // namespace floe
