#pragma once
#include "board/Layers.h"
#include "character/CharacterController.h"
#include "platform/scene/GameObject.h"

namespace floe::testing {

// For tests of walking and the board, where the character may stand in open water: its ground
// probe also finds its own collider, so it never falls in.
inline void StandOnItself(GameObject& player) {
  if (auto* character = player.GetComponent<CharacterController>())
    character->layerMask |= LayerBit(Layers::kPlayer);
}

}  // namespace floe::testing
