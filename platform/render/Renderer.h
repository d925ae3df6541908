#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/render/FrameSignature.h"
#include "platform/render/PixelCanvas.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Surface;

namespace floe {

// Draws the engine's frames on an SDL renderer (a window's or a software one). Screen
// rectangles here are in pixels with x, y at the top-left corner and y growing downwards.
class Renderer {
 public:
  // With `screen`, the surface a software `renderer` draws on (both not owned), the common
  // draws go straight into its pixels (see PixelCanvas), the same pixels SDL would draw.
  explicit Renderer(SDL_Renderer* renderer, SDL_Surface* screen = nullptr);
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
  // Drawing straight into the screen on or off (on whenever it can be; off, SDL draws
  // everything, which is what the direct drawing must match).
  void SetDirectDrawing(bool on);
  bool drawsDirectly() const { return canvas_ && direct_; }
  // While set (not owned), draws are only noted in `signature`, never drawn: the frame's
  // signature costs no pixels. Null draws again.
  void SetSignatureOnly(FrameSignature* signature) { signature_ = signature; }

 private:
  // A picture of `entry` drawn at `dst` unturned and unflipped, stretched once and kept; false
  // when that would not give the pixels SDL gives (then SDL draws it).
  bool DrawKeptStretched(const TextureCache::Entry& entry, SDL_FRect dst, Color color);
  void DrawStretched(const TextureCache::Entry& entry, SDL_FRect dst, Color color);
  // Whether SDL would clip the whole-pixel rectangle by the clip rectangle.
  bool Clipped(int x, int y, int w, int h) const;
  // Before SDL draws: the screen holds everything drawn directly. Before drawing directly:
  // SDL has drawn what it was given.
  void BeforeSdlDraws();
  void BeforeDirectDraws();

  SDL_Renderer* renderer_;
  std::unique_ptr<PixelCanvas> canvas_;
  bool direct_ = true;
  bool sdlQueued_ = false;
  bool clipped_ = false;
  int clipX_ = 0, clipY_ = 0, clipW_ = 0, clipH_ = 0;
  TextureCache textures_;
  TextRenderer text_;
  FrameSignature* signature_ = nullptr;
  // Notes a draw in the signature; true when that is all there is to do.
  template <class... Values>
  bool Noted(const Values&... values) {
    if (!signature_) return false;
    signature_->AddAll(values...);
    return true;
  }
};

}  // namespace floe
