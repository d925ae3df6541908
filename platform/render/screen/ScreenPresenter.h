#pragma once
#include <memory>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/screen/GameLoop.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace floe {

class Engine;

// What the window and the headless screen share: the engine's frame drawn through a Renderer,
// the engine's screen size kept at the drawing size, and PNG screenshots of the last frame.
class ScreenPresenter : public Presenter {
 public:
  ~ScreenPresenter() override;
  void Draw() override;
  bool SaveScreenshot(const std::string& path) override;
  bool SaveUIDump(const std::string& path) override;
  Renderer& renderer() { return *renderer_; }

  // A PNG of `surface`; false (logged) when it cannot be written.
  static bool WritePng(SDL_Surface* surface, const std::string& path);

 protected:
  explicit ScreenPresenter(Engine& engine) : engine_(engine) {}
  // Takes the SDL renderer (owned from here on) and sizes the engine's screen to it; `screen`
  // is the surface a software renderer draws on, when there is one (not owned).
  void Attach(SDL_Renderer* renderer, SDL_Surface* screen = nullptr);
  // The drawing size changed: the engine's screen follows and every camera keeps the world
  // width it showed, so a board that filled the width still does.
  void Resize(int width, int height);
  // Frees the textures and the SDL renderer (before the window or surface they draw on).
  void ReleaseRenderer();
  virtual void Present() {}
  // The last frame's pixels, drawn again when the back buffer is gone after presenting.
  virtual SDL_Surface* CaptureLastFrame() = 0;

  Engine& engine_;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace floe
