#pragma once
#include "run/TutorialHeightStep.h"

namespace floe {

// Waits for the character to reach 11.8 units up; a touch there removes the blockers and moves
// on.
class Tutorial4 : public TutorialHeightStep {
 public:
  static constexpr double kHeight = 11.8;
  Ref<GameObject> tutorial5;
  Ref<GameObject> deleteBlockers;  // what kept the upper part closed; destroyed on moving on

  Tutorial4() : TutorialHeightStep(kHeight, tutorial5) {}

 private:
  void MovingOn() override;
};

}  // namespace floe
