#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace floe {

class RectTransform;

// Keeps its object's rectangle at another one's place, plus an offset, every frame: a floe
// under a character of the carousel, drawn below the row that drags the character. Both lie
// in rows of the same frame: the place is the target's position in its row plus the row's.
class FollowRect : public Component {
 public:
  Ref<RectTransform> target;     // not owned
  Ref<RectTransform> targetRow;  // the target's parent, moved by the drag; not owned
  Vector2 offset;

  void LateUpdate() override;
};

}  // namespace floe
