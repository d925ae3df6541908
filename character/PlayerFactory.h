#pragma once
#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"

namespace floe {

// The character "Player" (tagged "Player"): the pictures and walking animation of the selected
// character, a small trigger on the player layer with a dynamic body (so pickups and hazards see it
// enter), and the `CharacterController`.
GameObject& CreatePlayer(Vector2 at, float movementSpeed);

}  // namespace floe
