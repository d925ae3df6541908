#pragma once
#include "run/TutorialStep.h"

namespace floe {

// A panel that waits for the character to climb to `height`: a quarter of a second after it
// first gets there the hint is shown, and a touch at or above the height (even before the hint)
// moves on. Touches below it are ignored.
class TutorialHeightStep : public TutorialStep {
 public:
  Ref<GameObject> tutorialDisplay;  // the hint
  Ref<GameObject> player;           // the object "Player", looked up before the first frame

  void Start() override;
  void Update() override;

 protected:
  TutorialHeightStep(double height, Ref<GameObject>& next);
  // Called on the touch that moves on, before the next panel is switched on.
  virtual void MovingOn() {}

 private:
  void DoStuff();
  double height_;
  Ref<GameObject>& next_;
  bool scheduled_ = false;
};

}  // namespace floe
