#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;

namespace floe {

// Draws the engine's frames on an SDL renderer (a window's or a software one). Screen
// rectangles here are in pixels with x, y at the top-left corner and y growing downwards.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);  // not owned
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // A frame starts on the main camera's background with no clip, and ends by letting go of
  // the text that was not drawn in it (see FrameDrawer for what comes between).
  void BeginFrame();
  void EndFrame();

  SDL_Renderer* sdl() const { return renderer_; }
  TextureCache& textures() { return textures_; }
  TextRenderer& text() { return text_; }
  Vector2 outputSize() const;

  void Clear(Color color);
  // A sprite centred at `center`, `size` pixels large, turned clockwise on screen.
  void DrawSprite(const std::string& sprite, Vector2 center, Vector2 size, float clockwiseDegrees,
                  bool flipX, bool flipY, Color color);
  // The part `uv` (fractions of the picture, y down) of a sprite, drawn into `screen`.
  void DrawImage(const std::string& sprite, const Rect& screen, Color color,
                 const Rect& uv = {0, 0, 1, 1});
  void FillRect(const Rect& screen, Color color);
  // A fan of triangles over `screen`: points are fractions of the rectangle with y up, the
  // first is the hub. Textured by the sprite, or a flat colour when `sprite` is empty.
  void DrawFan(const std::string& sprite, const Rect& screen, const std::vector<Vector2>& fan,
               Color color);
  void DrawTexture(SDL_Texture* texture, const Rect& screen, Color color);
  // Limits drawing to a screen rectangle; nullopt draws everywhere.
  void SetClip(const std::optional<Rect>& screen);

 private:
  void DrawStretched(const TextureCache::Entry& entry, SDL_FRect dst, Color color);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  TextRenderer text_;
};

}  // namespace floe
