#pragma once
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace floe {

// One panel of the tutorial's chain: exactly one is active at a time, and each switches itself
// off and the next one on. The helpers read the frame's touches, all of them, also those that
// land on the panels.
class TutorialStep : public Component {
 protected:
  // Switches this panel off and `next` on.
  void Next(const Ref<GameObject>& next);
  static bool AnyFingerTouches();
  // The first touch of the frame has just been lifted.
  static bool FirstTouchEnded();
  // The character's height, or nothing once it is gone.
  static bool HeightOf(const Ref<GameObject>& player, double& height);
};

}  // namespace floe
