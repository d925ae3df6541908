#pragma once
#include "run/TutorialStep.h"

namespace floe {

// The last panel: once the character reaches the top it shows the closing message, and five
// seconds later records the tutorial as finished and returns to the main screen.
class TutorialEnd : public TutorialStep {
 public:
  static constexpr double kHeight = 27.8;
  static constexpr float kMessageSeconds = 5;
  Ref<GameObject> player;  // the object "Player", looked up before the first frame
  Ref<GameObject> popupDisplay;

  TutorialEnd();
  void Start() override;
  void Update() override;

 private:
  void DoStuff();
  bool scheduled_ = false;
};

}  // namespace floe
