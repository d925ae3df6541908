#include "scenes/FollowRect.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace floe {

void FollowRect::LateUpdate() {
  auto* own = gameObject().GetComponent<RectTransform>();
  if (!own || !target || !targetRow) return;
  Vector2 at = targetRow->anchoredPosition + target->anchoredPosition + offset;
  if (own->anchoredPosition != at) own->anchoredPosition = at;
}

}  // namespace floe
