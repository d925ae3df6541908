#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/render/screen/Presenter.h"
#include "platform/scene/Engine.h"

namespace floe {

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
