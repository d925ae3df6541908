#include "run/TutorialStep.h"

#include "platform/input/Input.h"

namespace floe {

void TutorialStep::Next(const Ref<GameObject>& next) {
  gameObject().SetActive(false);
  if (GameObject* panel = next.get()) panel->SetActive(true);
}

bool TutorialStep::AnyFingerTouches() {
  return Input::rawTouchCount() > 0;
}

bool TutorialStep::FirstTouchEnded() {
  return Input::rawTouchCount() > 0 && Input::GetRawTouch(0).phase == TouchPhase::Ended;
}

bool TutorialStep::HeightOf(const Ref<GameObject>& player, double& height) {
  GameObject* character = player.get();
  if (!character) return false;
  height = static_cast<double>(character->transform.position().y);
  return true;
}

}  // namespace floe
