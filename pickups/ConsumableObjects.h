#pragma once
#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"

namespace floe {

// Factories of the markers the consumable buttons drag onto the board. Each is an ice block
// with its consumable flag set, showing one preview marker.
namespace ConsumableObjects {

// A one-cell ice block without a body: snapped beside the reached ice it stays and melts.
GameObject& CreateExtraBlockMarker(Vector3 at);
// The bomb: its animation, once "Explode" is set, plays the blast with its sound and then
// removes the marker.
GameObject& CreateBombMarker(Vector3 at);
GameObject& CreateTeleportMarker(Vector3 at);
// The puff where an extra block lands; it goes by itself.
GameObject& CreateBlockPlacement(Vector3 at);

}  // namespace ConsumableObjects
}  // namespace floe
