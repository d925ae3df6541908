#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/input/InputRecorder.h"

namespace floe {

// The recording of the session being played, for a service that sends a run with its proof:
// the loop installs its recorder here while it runs (and its touches stay here once it ends,
// for an answer awaited after the last frame), and the game adds what only it knows (how the
// run ended). Main thread only.
class SessionRecording {
 public:
  // `recorder` (not owned) until Uninstall; `header` names how the session started.
  static void Install(const InputRecorder* recorder, InputRecorder::Header header);
  static void Uninstall(const InputRecorder* recorder);
  // A header line added to every script from now on, replacing one of the same name.
  static void Note(const std::string& name, const std::string& value);
  // The input script of the session so far, up to and with frame `frames`, ending in a line
  // "#! touches N" with the count of touch lines, so a cut-off copy is known; nothing while
  // no recorder is installed.
  static std::optional<std::string> Script(std::int64_t frames);
};

}  // namespace floe
