#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/screen/Presenter.h"
#include "platform/scene/Engine.h"

namespace floe {

struct LoopOptions {
  std::optional<std::int64_t> frames;  // stop after this many frames
  float fixedDeltaTime = 0;            // 0: the real time between frames
  std::string inputScript;
  std::string screenshot;  // PNG of the last frame
  std::string uiDump;      // the last frame's UI and sprites as JSON (see UIDump)
  // Every frame as a numbered PNG in this folder ("frame-000001.png" on), for a video.
  std::string framesDir;
  // Frames are drawn only for the screenshot or framesDir, and not laid out otherwise
  // (headless runs).
  bool rasteriseOnlyWhenAsked = false;
  // The run's touches as an input script that plays it again (see InputRecorder).
  std::string record;
  // Keep the recording while the loop runs (SessionRecording), with these header lines added,
  // for a service that sends a run with its proof; nothing is written unless `record` is set.
  bool keepRecording = false;
  std::vector<std::pair<std::string, std::string>> recordingHeader;
  // Called before each frame with its number, after the frame's events are in: another player
  // (the bot) feeding touches to the input.
  std::function<void(std::int64_t frame, InputState& input)> beforeFrame;
  // Ends the run after a frame when it returns true.
  std::function<bool()> finished;
};

// Runs frames until the player quits or the frame count is reached. Returns the process exit
// code: 0, or 1 when the input script, the screenshot or the UI dump failed.
int RunGameLoop(Engine& engine, Presenter* presenter, const LoopOptions& options);

}  // namespace floe
