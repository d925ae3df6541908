#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UITree.h"

namespace floe {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}
}  // namespace

Rect UIMapping::Apply(const Rect& r) const {
  Vector2 a = Apply(r.min()), b = Apply(r.max());
  return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                          {std::max(a.x, b.x), std::max(a.y, b.y)});
}

void RectTransform::Stretch(float inset) {
  anchorMin = Anchor::BottomLeft;
  anchorMax = Anchor::TopRight;
  anchoredPosition = {};
  sizeDelta = {-2 * inset, -2 * inset};
}

void RectTransform::Layout(const Rect& parentRect, const UIMapping& parentMapping, Rect& rect,
                           UIMapping& mapping) const {
  Vector2 lo = parentRect.min() + Mul(parentRect.size(), anchorMin);
  Vector2 hi = parentRect.min() + Mul(parentRect.size(), anchorMax);
  Vector2 span = hi - lo;
  Vector2 size = span + sizeDelta;
  Vector2 pivotPoint = lo + Mul(span, pivot) + anchoredPosition;
  Vector2 corner = pivotPoint - Mul(size, pivot);
  rect = {corner.x, corner.y, size.x, size.y};
  // The control's scale works about its pivot: p -> pivot + (p - pivot) * scale, then the
  // parent's mapping.
  Vector2 scale = transform().localScale();
  Vector2 local = pivotPoint - Mul(pivotPoint, scale);
  mapping.offset = parentMapping.Apply(local);
  mapping.scale = Mul(scale, parentMapping.scale);
}

void RectTransform::ParentLayout(Rect& parentRect, UIMapping& parentMapping) const {
  for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
    if (auto* r = p->GetComponent<RectTransform>()) {
      Rect grandRect;
      UIMapping grandMapping;
      r->ParentLayout(grandRect, grandMapping);
      r->Layout(grandRect, grandMapping, parentRect, parentMapping);
      return;
    }
    if (auto* c = p->GetComponent<Canvas>()) {
      parentRect = c->rect();
      parentMapping = {};
      return;
    }
  }
  parentRect = {0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
  parentMapping = {};
}

Rect RectTransform::rect() const {
  Rect parentRect, r;
  UIMapping parentMapping, m;
  ParentLayout(parentRect, parentMapping);
  Layout(parentRect, parentMapping, r, m);
  return r;
}

Rect RectTransform::canvasRect() const {
  Rect parentRect, r;
  UIMapping parentMapping, m;
  ParentLayout(parentRect, parentMapping);
  Layout(parentRect, parentMapping, r, m);
  return m.Apply(r);
}

Rect RectTransform::screenRect() const {
  Rect r = canvasRect();
  Canvas* c = canvas();
  return c ? CanvasToScreenRect(*c, r) : r;
}

Canvas* RectTransform::canvas() const {
  for (GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

}  // namespace floe
