#pragma once
#include "run/TutorialStep.h"

namespace floe {

// The second panel: asks for one block to be snapped; once it is, the next lifted finger moves
// on.
class Tutorial2 : public TutorialStep {
 public:
  Ref<GameObject> tutorial3;
  // The block the player is asked to snap: a component that is an ISnappable. Gone counts as
  // snapped (a snapped block melts away in the end).
  Ref<Component> iceBlock;

  void Update() override;

 private:
  bool Snapped() const;
};

}  // namespace floe
