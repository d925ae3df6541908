#pragma once
#include "platform/scene/GameObject.h"

namespace floe {

class PowerupManager;

// The run screen's badge of the active powerup (top right, under the counters) and the
// full-screen frost of a time freeze, driven by an `ActivePowerupDisplay`.
namespace PowerupBadge {

// Adds both to `canvas`; returns the badge's object.
GameObject& Create(GameObject& canvas, PowerupManager* manager);

}  // namespace PowerupBadge
}  // namespace floe
