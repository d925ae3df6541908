#include "platform/render/screen/GameLoop.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"

namespace floe {
namespace {
// A frame after a long stall (a debugger, a slow disk) counts as at most this long, so that
// game time never jumps.
constexpr float kMaxFrameSeconds = 0.1f;

// What a replay needs besides the touches: the run's first scene, seed, clock and screen, and
// its frame time when it was fixed (a window's frames take real time, which no replay repeats).
InputRecorder::Header RecordingHeader(Engine& engine, const LoopOptions& options) {
  InputRecorder::Header header{
      {"scene", engine.activeScene()},
      {"seed", std::to_string(engine.seed())},
      {"clock", std::to_string(engine.clock().Now())},
      {"size", std::to_string(engine.screenWidth()) + "x" + std::to_string(engine.screenHeight())}};
  if (options.fixedDeltaTime > 0) {
    char dt[32];
    std::snprintf(dt, sizeof dt, "%.9g", static_cast<double>(options.fixedDeltaTime));
    header.emplace_back("dt", dt);
  }
  return header;
}

std::string FramePath(const LoopOptions& options, std::int64_t frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%06lld.png", static_cast<long long>(frame));
  return (std::filesystem::path(options.framesDir) / name).string();
}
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
  std::int64_t frame = 1;
  bool framesFailed = false;
  if (!options.framesDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.framesDir, ec);
    if (ec) {
      std::fprintf(stderr, "Cannot make the frames folder %s: %s\n", options.framesDir.c_str(),
                   ec.message().c_str());
      return 1;
    }
  }
  if (presenter) {
    engine.SetDrawHook([&] {
      if (!options.framesDir.empty()) {
        presenter->Draw();
        framesFailed = framesFailed || !presenter->SaveScreenshot(FramePath(options, frame));
      } else if (options.rasteriseOnlyWhenAsked) {
        presenter->Layout();
      } else {
        presenter->Draw();
      }
    });
  }
  std::optional<InputRecorder> recorder;
  InputRecorder::Header header;
  if (!options.record.empty()) {
    recorder.emplace(engine.input());
    header = RecordingHeader(engine, options);
  }
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  std::int64_t played = 0;
  for (frame = 1; !options.frames || frame <= *options.frames; ++frame) {
    if (recorder) recorder->SetFrame(frame);
    if (presenter && !presenter->PumpEvents(engine.input())) break;
    while (presenter && presenter->Suspended()) {
      presenter->WaitWhileSuspended();
      if (!presenter->PumpEvents(engine.input())) return 0;
      last = Clock::now();  // time spent in the background does not count
    }
    script.Feed(frame, engine.input(), Camera::MainWorldToScreen);
    if (options.beforeFrame) options.beforeFrame(frame, engine.input());
    auto now = Clock::now();
    float real = std::chrono::duration<float>(now - last).count();
    last = now;
    float dt =
        options.fixedDeltaTime > 0 ? options.fixedDeltaTime : std::min(real, kMaxFrameSeconds);
    engine.Frame(dt);
    played = frame;
    if (engine.quitRequested()) break;
    if (options.finished && options.finished()) break;
  }
  engine.SetDrawHook(nullptr);
  if (recorder) {
    header.emplace_back("frames", std::to_string(played));
    std::string error;
    if (!recorder->Write(options.record, header, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  if (framesFailed) {
    std::fprintf(stderr, "Could not write every frame into %s\n", options.framesDir.c_str());
    return 1;
  }
  if (!options.screenshot.empty()) {
    if (!presenter || !presenter->SaveScreenshot(options.screenshot)) {
      std::fprintf(stderr, "Could not write the screenshot %s\n", options.screenshot.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace floe
