#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace floe {

// The campaign level on the object "InGame", beside `InGame`: the level's content as the level
// scene placed it, whose ice blocks the end-of-run test watches (a level is lost once none of
// them is left in view).
class CampaignLevelSelector : public Component {
 public:
  // Where a level's bottom-left cell lies: the board's first column, the character's row.
  static constexpr Vector2 kLevelAt{1, 0};

  Ref<GameObject> selectedLevel;  // the root of the placed content; owned by the scene
};

}  // namespace floe
