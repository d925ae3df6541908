#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/render/screen/ScreenPresenter.h"

struct SDL_Window;
union SDL_Event;

namespace floe {

// A resizable portrait window of the engine's screen size (high-DPI aware: the engine's
// screen is the drawable size in pixels). Fingers and the left mouse button become touches.
// While the window is minimised or the app is in the background no frames run, all sound
// pauses and the touches in progress are cancelled. Closing the window quits.
class WindowPresenter : public ScreenPresenter {
 public:
  // Opens the window; null when no window can
  // be opened (the reason goes to stderr).
  static std::unique_ptr<WindowPresenter> Open(Engine& engine);
  ~WindowPresenter() override;

  bool PumpEvents(InputState& input) override;
  bool Suspended() const override { return suspended_; }
  void WaitWhileSuspended() override;
  SDL_Window* window() const { return window_; }
  void DrawIfChanged() override;
  // How many frames were drawn and presented, and how many were found unchanged and skipped.
  std::uint64_t framesPresented() const { return presented_; }
  std::uint64_t framesSkipped() const { return skipped_; }

 protected:
  void Present() override;
  SDL_Surface* CaptureLastFrame() override;

 private:
  WindowPresenter(Engine& engine, SDL_Window* window);
  bool Handle(const SDL_Event& event, InputState& input);
  void HandleWindowEvent(const SDL_Event& event, InputState& input);
  void SetSuspended(bool suspended, InputState& input);
  // Waits out the rest of a frame of about 60 a second (a browser paces its frames itself).
  void Pace();
  Vector2 MousePixels(int x, int y) const;
  Vector2 FingerPixels(float x, float y) const;
  int FingerIndex(std::int64_t fingerId, bool create);

  SDL_Window* window_;
  bool suspended_ = false;
  std::uint64_t lastPresent_ = 0;
  // The signature of the frame on screen; none after the window was uncovered or resized.
  std::optional<std::uint64_t> shown_;
  std::uint64_t presented_ = 0, skipped_ = 0;
  std::map<std::int64_t, int> fingers_;  // SDL finger ids -> small touch ids
  SDL_Surface* capture_ = nullptr;
};

}  // namespace floe
