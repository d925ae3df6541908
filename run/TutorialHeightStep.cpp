#include "run/TutorialHeightStep.h"

namespace floe {

TutorialHeightStep::TutorialHeightStep(double height, Ref<GameObject>& next)
    : height_(height), next_(next) {
  RegisterMessage("DoStuff", &TutorialHeightStep::DoStuff);
}

void TutorialHeightStep::Start() {
  player = GameObject::Find("Player");
}

void TutorialHeightStep::Update() {
  double h = 0;
  if (!HeightOf(player, h) || h < height_) return;
  if (!scheduled_) {
    scheduled_ = true;
    Invoke("DoStuff", 0.25f);
  }
  if (!AnyFingerTouches()) return;
  MovingOn();
  Next(next_);
}

void TutorialHeightStep::DoStuff() {
  if (GameObject* hint = tutorialDisplay.get()) hint->SetActive(true);
}

}  // namespace floe
