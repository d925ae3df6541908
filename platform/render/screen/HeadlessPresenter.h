#pragma once
#include "platform/render/screen/ScreenPresenter.h"

namespace floe {

// No window: frames are drawn by SDL's software renderer into a surface of the engine's
// screen size, which is also what a screenshot saves. Input comes from input scripts only.
// A frame that is only laid out, or unseen, leaves the surface behind; a screenshot draws it
// first.
class HeadlessPresenter : public ScreenPresenter {
 public:
  explicit HeadlessPresenter(Engine& engine);
  ~HeadlessPresenter() override;

  bool PumpEvents(InputState&) override { return true; }
  void Layout() override;
  void Unseen() override { drawn_ = false; }
  SDL_Surface* surface() const { return surface_; }
  // The colour of one pixel of the last frame drawn (alpha is always opaque).
  Color PixelAt(int x, int y) const;

 protected:
  SDL_Surface* CaptureLastFrame() override;

 private:
  SDL_Surface* surface_ = nullptr;
  bool drawn_ = false;  // the surface shows the latest frame
  void Present() override;
};

}  // namespace floe
