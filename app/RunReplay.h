#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/Submission.h"

namespace floe {

// Plays a submission's recording again, headless, in a data directory of its own that starts
// from the player file and settings the session started from, with the recorded scene, seed,
// clock, screen, frame time and touches, for exactly the recorded frames, and says how the run
// came out. Runs on the calling thread; one at a time per process (the engine is one).
struct RunReplay {
  struct Result {
    bool played = false;  // false: the recording could not be set up (`error` says why)
    std::string error;
    std::string scene;                 // the scene at the end
    std::optional<std::string> ended;  // how the run ended, if it did
    std::int64_t distance = 0;         // the score the end screen reported
    std::int64_t frames = 0;
  };

  static Result Play(const Submission& submission);
  // Why the replay does not prove the claim; empty when it does: the replay ends in the
  // endless run, the run ended as it was recorded to, at the claimed distance.
  static std::string Verdict(const Submission& submission, const Result& result);
};

}  // namespace floe
