#pragma once
#include <string>

#include "platform/scene/GameObject.h"

namespace floe {

// The small screen over a board: the effects and music switches in the top right corner and a
// hint for the player along the top. Touches on the switches never reach the board.
namespace BoardHud {

// The canvas "HUD" with the buttons "EffectsSwitch" and "MusicSwitch" and the label "Hint".
GameObject& Create(const std::string& hint);

}  // namespace BoardHud
}  // namespace floe
