#pragma once
#include "run/TutorialHeightStep.h"

namespace floe {

// Waits for the character to reach 6.8 units up; a touch there moves on.
class Tutorial3 : public TutorialHeightStep {
 public:
  static constexpr double kHeight = 6.8;
  Ref<GameObject> tutorial4;

  Tutorial3() : TutorialHeightStep(kHeight, tutorial4) {}
};

}  // namespace floe
