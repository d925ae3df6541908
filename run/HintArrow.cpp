/*
 * Each frame decides whether the arrow is wanted, switches its sprite to match and places it over
 * the target's cells.
 */
#include "run/HintArrow.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Time.h"
#include "run/MotionSetting.h"

namespace floe {

bool HintArrow::Wanted() const {
  if (!target || !target->CompareTag("IceBlock")) return false;
  for (const auto& step : shownWith)
    if (step && step->activeInHierarchy()) return true;
  return false;
}

void HintArrow::LateUpdate() {
  auto* sprite = gameObject().GetComponent<SpriteRenderer>();
  if (!sprite) return;
  bool wanted = Wanted();
  // Only the sprite is switched: the object stays active, so this method keeps running and can
  // show the arrow again.
  if (sprite->enabled() != wanted) sprite->SetEnabled(wanted);
  if (!wanted) return;
  age_ += Time::deltaTime();
  float top = target->transform.position().y;
  float sum = 0;
  const auto& cells = target->children();
  for (GameObject* cell : cells) {
    Vector3 at = cell->transform.position();
    top = std::max(top, at.y);
    sum += at.x;
  }
  // Centred on the mean of the cells: x of 2, 3 and 4 gives 3. A childless target uses its own
  // position.
  float x = cells.empty() ? target->transform.position().x : sum / static_cast<float>(cells.size());
  float bob =
      MotionSetting::Reduced() ? 0 : kBobHeight * std::sin(2 * Mathf::kPi * age_ / kBobSeconds);
  transform().SetPosition({x, top + kAbove + bob, 0});
}

}  // namespace floe
