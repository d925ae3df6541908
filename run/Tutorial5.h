#pragma once
#include "run/TutorialHeightStep.h"

namespace floe {

// Waits for the character to reach 23.8 units up; a touch there moves on.
class Tutorial5 : public TutorialHeightStep {
 public:
  static constexpr double kHeight = 23.8;
  Ref<GameObject> tutorial6;

  Tutorial5() : TutorialHeightStep(kHeight, tutorial6) {}
};

}  // namespace floe
