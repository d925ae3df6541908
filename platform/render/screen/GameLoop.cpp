#include "platform/render/screen/GameLoop.h"

#include <chrono>
#include <cstdio>

#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"

namespace floe {
namespace {
// A frame after a long stall (a debugger, a slow disk) counts as at most this long, so that
// game time never jumps.
constexpr float kMaxFrameSeconds = 0.1f;
}  // namespace

int RunGameLoop(Engine& engine, Presenter* presenter, const LoopOptions& options) {
  InputScript script;
  if (!options.inputScript.empty()) {
    std::string error;
    if (!script.Load(options.inputScript, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  if (presenter) engine.SetDrawHook([presenter] { presenter->Draw(); });
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  for (std::int64_t frame = 1; !options.frames || frame <= *options.frames; ++frame) {
    if (presenter && !presenter->PumpEvents(engine.input())) break;
    while (presenter && presenter->Suspended()) {
      presenter->WaitWhileSuspended();
      if (!presenter->PumpEvents(engine.input())) return 0;
      last = Clock::now();  // time spent in the background does not count
    }
    script.Feed(frame, engine.input(), Camera::MainWorldToScreen);
    auto now = Clock::now();
    float real = std::chrono::duration<float>(now - last).count();
    last = now;
    float dt =
        options.fixedDeltaTime > 0 ? options.fixedDeltaTime : std::min(real, kMaxFrameSeconds);
    engine.Frame(dt);
    if (engine.quitRequested()) break;
  }
  engine.SetDrawHook(nullptr);
  if (!options.screenshot.empty()) {
    if (!presenter || !presenter->SaveScreenshot(options.screenshot)) {
      std::fprintf(stderr, "Could not write the screenshot %s\n", options.screenshot.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace floe
