#include "platform/ui/ScrollRect.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace floe {
namespace {
// How far content spanning [lo, hi] must move to cover the view [viewLo, viewHi]; content
// smaller than the view is kept at the view's `keepHigh` end.
float Correction(float lo, float hi, float viewLo, float viewHi, bool keepHigh) {
  if (hi - lo <= viewHi - viewLo) return keepHigh ? viewHi - hi : viewLo - lo;
  if (lo > viewLo) return viewLo - lo;
  if (hi < viewHi) return viewHi - hi;
  return 0;
}
}  // namespace

void ScrollRect::OnDrag(const PointerEvent& event) {
  RectTransform* moved = content.get();
  if (!moved || !event.canvas) return;
  float s = event.canvas->scaleFactor();
  Vector2 delta{horizontal ? event.delta.x / s : 0, vertical ? -event.delta.y / s : 0};
  moved->anchoredPosition = moved->anchoredPosition + delta;
  ClampContent();
}

void ScrollRect::ClampContent() {
  RectTransform* moved = content.get();
  auto* view = gameObject().GetComponent<RectTransform>();
  if (!moved || !view) return;
  Rect c = moved->canvasRect(), v = view->canvasRect();
  Vector2 fix{horizontal ? Correction(c.x, c.x + c.width, v.x, v.x + v.width, false) : 0,
              vertical ? Correction(c.y, c.y + c.height, v.y, v.y + v.height, true) : 0};
  moved->anchoredPosition = moved->anchoredPosition + fix;
}

}  // namespace floe
