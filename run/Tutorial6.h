#pragma once
#include "run/TutorialStep.h"

namespace floe {

// A message that stays at least two seconds: a touch after that moves on.
class Tutorial6 : public TutorialStep {
 public:
  static constexpr float kShownFor = 2;
  Ref<GameObject> tutorialEnd;
  float time = 0;  // game time when the panel became active

  void Start() override;
  void Update() override;
};

}  // namespace floe
