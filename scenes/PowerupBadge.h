#pragma once
#include "platform/scene/GameObject.h"

namespace floe {

class PowerupManager;

// The run screen's badge of the active powerup (top right, under the band of counters) and the
// full-screen frost of a time freeze, driven by an `ActivePowerupDisplay`.
namespace PowerupBadge {

// Adds both to `canvas`, the badge just under the screen's opaque top band of `topBand` canvas
// units; returns the badge's object.
GameObject& Create(GameObject& canvas, PowerupManager* manager, float topBand);

}  // namespace PowerupBadge
}  // namespace floe
