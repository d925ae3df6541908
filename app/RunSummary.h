#pragma once
#include <string>

#include "platform/scene/Engine.h"

namespace floe {

// The one JSON line a headless run prints at exit: the scene, the frames run and the time
// scale, and in a run the distance, the run's fish, the player's golden fish, whether the
// character is alive, whether it respawned and how the run ended (all null outside a run).
class RunSummary {
 public:
  static std::string Line(Engine& engine);
};

}  // namespace floe
