#include "platform/render/screen/GameLoop.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "platform/input/SessionRecording.h"
#include "platform/render/Camera.h"
#include "platform/scene/BackgroundWriter.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace floe {
namespace {
// A frame after a long stall (a debugger, a slow disk) counts as at most this long, so that
// game time never jumps.
constexpr float kMaxFrameSeconds = 0.1f;
using Clock = std::chrono::steady_clock;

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
// One run of the loop, a frame at a time: a desktop calls Step until it says stop, a browser
// calls it from its own frame callback.
class LoopRun {
 public:
  LoopRun(Engine& engine, Presenter* presenter, const LoopOptions& options)
      : engine_(engine), presenter_(presenter), options_(options) {}

  // Loads the input script, makes the frames folder and hooks the drawing; false (with the
  // reason printed) when the run cannot start.
  bool Start() {
    if (!options_.inputScript.empty()) {
      std::string error;
      if (!script_.Load(options_.inputScript, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
      }
    }
    if (!options_.framesDir.empty()) {
      std::error_code ec;
      std::filesystem::create_directories(options_.framesDir, ec);
      if (ec) {
        std::fprintf(stderr, "Cannot make the frames folder %s: %s\n", options_.framesDir.c_str(),
                     ec.message().c_str());
        return false;
      }
    }
    if (presenter_) engine_.SetDrawHook([this] { DrawFrame(); });
    if (!options_.record.empty() || options_.keepRecording) {
      recorder_.emplace(engine_.input());
      header_ = RecordingHeader(engine_, options_);
      InputRecorder::Header kept = header_;
      kept.insert(kept.end(), options_.recordingHeader.begin(), options_.recordingHeader.end());
      if (options_.keepRecording) SessionRecording::Install(&*recorder_, std::move(kept));
    }
    return true;
  }

  // Runs one frame; false once the frame count is reached or the player or the game quits.
  bool Step() {
    if (options_.frames && frame_ > *options_.frames) return false;
    if (recorder_) recorder_->SetFrame(frame_);
    if (presenter_ && !presenter_->PumpEvents(engine_.input())) return false;
    if (presenter_ && presenter_->Suspended()) {
      // A hidden page or an app in the background may be closed without a word: the saves
      // handed to the writer are on disk first.
      BackgroundWriter::WaitForPendingWrites();
#ifdef __EMSCRIPTEN__
      last_ = Clock::now();  // a browser calls again once the page shows
      return true;
#else
      while (presenter_->Suspended()) {
        presenter_->WaitWhileSuspended();
        if (!presenter_->PumpEvents(engine_.input())) {
          quitWhileSuspended_ = true;
          return false;
        }
      }
      last_ = Clock::now();  // time spent in the background does not count
#endif
    }
    script_.Feed(frame_, engine_.input(), Camera::MainWorldToScreen);
    if (options_.beforeFrame) options_.beforeFrame(frame_, engine_.input());
    auto now = Clock::now();
    float real = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    float dt =
        options_.fixedDeltaTime > 0 ? options_.fixedDeltaTime : std::min(real, kMaxFrameSeconds);
    engine_.Frame(dt);
    played_ = frame_++;
    if (engine_.quitRequested()) return false;
    return !(options_.finished && options_.finished());
  }

  // Stops drawing and writes the recording, the frames' verdict and the screenshot; returns
  // the exit code.
  int Finish() {
    engine_.SetDrawHook(nullptr);
    if (recorder_) SessionRecording::Uninstall(&*recorder_);
    if (quitWhileSuspended_) return 0;
    if (recorder_ && !options_.record.empty()) {
      header_.emplace_back("frames", std::to_string(played_));
      std::string error;
      if (!recorder_->Write(options_.record, header_, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
      }
    }
    if (framesFailed_) {
      std::fprintf(stderr, "Could not write every frame into %s\n", options_.framesDir.c_str());
      return 1;
    }
    if (!options_.uiDump.empty() && !(presenter_ && presenter_->SaveUIDump(options_.uiDump))) {
      std::fprintf(stderr, "Could not write the UI dump %s\n", options_.uiDump.c_str());
      return 1;
    }
    if (options_.screenshot.empty()) return 0;
    if (presenter_ && presenter_->SaveScreenshot(options_.screenshot)) return 0;
    std::fprintf(stderr, "Could not write the screenshot %s\n", options_.screenshot.c_str());
    return 1;
  }

  std::int64_t framesPlayed() const {
    return played_;
  }
  const std::string& scene() const {
    return engine_.activeScene();
  }

 private:
  void DrawFrame() {
    if (!options_.framesDir.empty()) {
      presenter_->Draw();
      framesFailed_ = framesFailed_ || !presenter_->SaveScreenshot(FramePath(options_, frame_));
    } else if (options_.rasteriseOnlyWhenAsked) {
      presenter_->Unseen();
    } else {
      presenter_->DrawIfChanged();
    }
  }

  Engine& engine_;
  Presenter* presenter_;  // not owned; outlives the run
  LoopOptions options_;
  InputScript script_;
  std::optional<InputRecorder> recorder_;
  InputRecorder::Header header_;
  std::int64_t frame_ = 1;  // the frame being played
  std::int64_t played_ = 0;
  bool framesFailed_ = false;
  bool quitWhileSuspended_ = false;
  Clock::time_point last_ = Clock::now();
};

#ifdef __EMSCRIPTEN__
// The page learns of the first frame (for its start time) and of the end of a counted run.
// It also hears how long each frame took, for its own frame timings, and which scene shows.
void BrowserFrame(void* arg) {
  auto* run = static_cast<LoopRun*>(arg);
  double start = emscripten_get_now();
  if (run->Step()) {
    EM_ASM(
        {
          if (Module.onFloeFrameTime) Module.onFloeFrameTime($0);
        },
        emscripten_get_now() - start);
    static std::string reported;  // the scene the page was last told of
    if (run->scene() != reported) {
      reported = run->scene();
      EM_ASM(
          {
            if (Module.onFloeScene) Module.onFloeScene(UTF8ToString($0));
          },
          reported.c_str());
    }
    if (run->framesPlayed() == 1)
      EM_ASM({
        if (Module.onFloeFirstFrame) Module.onFloeFirstFrame();
      });
    return;
  }
  emscripten_cancel_main_loop();
  int code = run->Finish();
  int frames = static_cast<int>(run->framesPlayed());
  EM_ASM(
      {
        if (Module.onFloeFinished) Module.onFloeFinished($0, $1);
      },
      code, frames);
}
#endif
}  // namespace

int RunGameLoop(Engine& engine, Presenter* presenter, const LoopOptions& options) {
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
