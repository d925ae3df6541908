#include "platform/render/screen/GameLoop.h"

#include <chrono>
#include <cstdio>

#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace floe {
namespace {
// A frame after a long stall (a debugger, a slow disk) counts as at most this long, so that
// game time never jumps.
constexpr float kMaxFrameSeconds = 0.1f;
using Clock = std::chrono::steady_clock;

// One run of the loop, a frame at a time: a desktop calls Step until it says stop, a browser
// calls it from its own frame callback.
class LoopRun {
 public:
  LoopRun(Engine& engine, Presenter* presenter, const LoopOptions& options)
      : engine_(engine), presenter_(presenter), options_(options) {}

  // Loads the input script; false (with the reason printed) when it cannot be read.
  bool Start() {
    if (options_.inputScript.empty()) return true;
    std::string error;
    if (script_.Load(options_.inputScript, error)) return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }

  // Runs one frame; false once the frame count is reached or the player or the game quits.
  bool Step() {
    if (options_.frames && frame_ > *options_.frames) return false;
    if (presenter_ && !presenter_->PumpEvents(engine_.input())) return false;
    if (presenter_ && presenter_->Suspended()) {
#ifndef __EMSCRIPTEN__  // a browser stops calling while its page is hidden
      presenter_->WaitWhileSuspended();
#endif
      last_ = Clock::now();  // time spent in the background does not count
      return true;
    }
    script_.Feed(frame_, engine_.input(), Camera::MainWorldToScreen);
    auto now = Clock::now();
    float real = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    float dt =
        options_.fixedDeltaTime > 0 ? options_.fixedDeltaTime : std::min(real, kMaxFrameSeconds);
    engine_.Frame(dt);
    ++frame_;
    return !engine_.quitRequested();
  }

  // Stops drawing and writes the screenshot; returns the exit code.
  int Finish() {
    engine_.SetDrawHook(nullptr);
    if (options_.screenshot.empty()) return 0;
    if (presenter_ && presenter_->SaveScreenshot(options_.screenshot)) return 0;
    std::fprintf(stderr, "Could not write the screenshot %s\n", options_.screenshot.c_str());
    return 1;
  }

  std::int64_t framesRun() const {
    return frame_ - 1;
  }

 private:
  Engine& engine_;
  Presenter* presenter_;  // not owned; outlives the run
  LoopOptions options_;
  InputScript script_;
  std::int64_t frame_ = 1;
  Clock::time_point last_ = Clock::now();
};

#ifdef __EMSCRIPTEN__
// The page learns of the first frame (for its start time) and of the end of a counted run.
void BrowserFrame(void* arg) {
  auto* run = static_cast<LoopRun*>(arg);
  if (run->Step()) {
    if (run->framesRun() == 1)
      EM_ASM({
        if (Module.onFloeFirstFrame) Module.onFloeFirstFrame();
      });
    return;
  }
  emscripten_cancel_main_loop();
  int code = run->Finish();
  int frames = static_cast<int>(run->framesRun());
  EM_ASM(
      {
        if (Module.onFloeFinished) Module.onFloeFinished($0, $1);
      },
      code, frames);
}
#endif
}  // namespace

int RunGameLoop(Engine& engine, Presenter* presenter, const LoopOptions& options) {
  if (presenter) engine.SetDrawHook([presenter] { presenter->Draw(); });
#ifdef __EMSCRIPTEN__
  // The browser owns the loop: it calls a frame at each display refresh. The run lives as long
  // as the page, and the call below never returns, so main's objects stay alive with it.
  auto* run = new LoopRun(engine, presenter, options);
  if (!run->Start()) return 1;
  emscripten_set_main_loop_arg(BrowserFrame, run, 0, 1);
  return 0;
#else
  LoopRun run(engine, presenter, options);
  if (!run.Start()) return 1;
  while (run.Step()) {
  }
  return run.Finish();
#endif
}

}  // namespace floe
