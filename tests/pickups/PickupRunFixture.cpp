#include "pickups/PickupRunFixture.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UIText.h"
#include "progress/SaveSystem.h"

namespace floe::testing {

void PickupRunFixture::WriteSave(const Save& save) {
  SaveSystem::SaveData(save.fish, 0, 5, save.upgrades, save.uses, {true}, std::nullopt, 0, 0, 0,
                       true);
}

Vector2 PickupRunFixture::PenguinAt() const {
  return Character()->transform().position().xy();
}

void PickupRunFixture::DragFromButton(const std::string& button, Vector2 to) {
  Rect r = Named(button).GetComponent<RectTransform>()->screenRect();
  Vector2 middle{r.x + r.width / 2, r.y + r.height / 2};
  engine().input().FingerDown(0, middle);
  Step();
  Vector2 from = Camera::main()->ScreenToWorldPoint(middle).xy();
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) {
    float t = static_cast<float>(i) / kSteps;
    TouchMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    Step();
  }
  Step(2);
  TouchUp(0, to);
  Step();
}

std::string PickupRunFixture::CountLabel(const std::string& button) const {
  return Named(button + "Count").GetComponent<UIText>()->text();
}

}  // namespace floe::testing
