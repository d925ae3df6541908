#pragma once
#include "platform/render/screen/GameLoop.h"

namespace floe {

// What a run offered to a verified leaderboard carries besides its touches: the player file
// and the settings the session started from (in the recording's header, as Base64), since the
// upgrades, characters, stock and quests of the player change how the same touches play.
struct SubmissionRecording {
  // Call once the long-lived objects hold the player's progress, before the loop starts: the
  // loop keeps its recording (SessionRecording) with those two files in its header.
  static void Keep(LoopOptions& loop);
};

}  // namespace floe
