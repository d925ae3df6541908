#pragma once
#include <optional>
#include <string>

#include "platform/input/SessionRecording.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineSystem.h"

namespace floe {

// What a run has come to, for the summary line of a headless run and for tests: kept by the
// engine rather than by the character, which knows most of it and is gone once the run is over.
// Every run scene starts it again when it starts; each engine has its own.
struct RunOutcome : EngineSystem {
  bool inRun = false;
  int distance = 0;  // the score shown, in metres
  bool respawned = false;
  // How the run ended: "fell", "no-blocks", "countdown", "advert-skipped"; none while it goes on.
  std::optional<std::string> ended;

  // The running engine's.
  static RunOutcome& Current() { return Engine::Current().System<RunOutcome>(); }

  void Start() {
    inRun = true;
    distance = 0;
    respawned = false;
    ended.reset();
  }
  // The first way a run ends is the one it is remembered by.
  // The session's recording says it too, so a replay of it can be held to the same end.
  void End(const std::string& how) {
    if (ended) return;
    ended = how;
    SessionRecording::Note("ended", how);
  }
};

}  // namespace floe
