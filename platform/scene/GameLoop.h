#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/Engine.h"

namespace floe {

// The window (or the headless software screen): turns platform events into input, draws frames
// and writes screenshots.
class Presenter {
 public:
  virtual ~Presenter() = default;
  // Collects pending window and pointer events; returns false when the player quits.
  virtual bool PumpEvents(InputState& input) = 0;
  // True while the app is minimised or in the background: no frames run.
  virtual bool Suspended() const { return false; }
  // Blocks until something happens while suspended, so a hidden app uses no processor time.
  virtual void WaitWhileSuspended() {}
  virtual void Draw() = 0;
  virtual bool SaveScreenshot(const std::string& path) = 0;
};

struct LoopOptions {
  std::optional<std::int64_t> frames;  // stop after this many frames
  float fixedDeltaTime = 0;            // 0: the real time between frames
  std::string inputScript;
  std::string screenshot;  // PNG of the last frame drawn
};

// Runs frames until the player quits or the frame count is reached. Returns the process exit
// code: 0, or 1 when the input script or the screenshot failed.
int RunGameLoop(Engine& engine, Presenter* presenter, const LoopOptions& options);

}  // namespace floe
