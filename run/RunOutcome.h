#pragma once
#include <optional>
#include <string>

namespace floe {

// What a run has come to, for the summary line of a headless run and for tests: kept
// class-wide because the character, which knows most of it, is gone once the run is over.
// Every run scene resets it when it starts.
struct RunOutcome {
  static inline bool inRun = false;
  static inline int distance = 0;  // the score shown, in metres
  static inline bool respawned = false;
  // How the run ended: "fell", "no-blocks", "countdown", "advert-skipped"; none while it goes on.
  static inline std::optional<std::string> ended;

  static void Start() {
    inRun = true;
    distance = 0;
    respawned = false;
    ended.reset();
  }
  // The first way a run ends is the one it is remembered by.
  static void End(const std::string& how) {
    if (!ended) ended = how;
  }
};

}  // namespace floe
