#pragma once
#include "run/TutorialStep.h"

namespace floe {

// The first panel: any touch of the screen begins the tutorial.
class Tutorial1 : public TutorialStep {
 public:
  Ref<GameObject> tutorial2;

  void Update() override;
};

}  // namespace floe
