#include "platform/ui/UITree.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIGraphic.h"

namespace floe {
namespace {
struct WalkState {
  Rect layoutRect;  // the parent's layout rectangle, scales not applied
  UIMapping mapping;
  std::optional<Rect> clip;
  Color tint;
};

std::optional<Rect> Narrow(const std::optional<Rect>& clip, const Rect& by) {
  return clip ? Rect::Intersect(*clip, by) : by;
}

void Visit(GameObject& object, Canvas& canvas, WalkState state,
           const std::function<void(const UINode&)>& visit) {
  if (!object.activeSelf() || object.IsDestroying()) return;
  Rect layoutRect = state.layoutRect;
  UIMapping mapping = state.mapping;
  if (auto* rect = object.GetComponent<RectTransform>(); rect && !object.GetComponent<Canvas>())
    rect->Layout(state.layoutRect, state.mapping, layoutRect, mapping);
  if (auto* selectable = object.GetComponent<Selectable>(); selectable && selectable->enabled())
    state.tint = Multiply(state.tint, selectable->StateTint());
  UINode node;
  node.object = &object;
  node.canvas = &canvas;
  node.canvasRect = mapping.Apply(layoutRect);
  node.screenRect = CanvasToScreenRect(canvas, node.canvasRect);
  node.clip = state.clip;
  node.tint = state.tint;
  node.pixelsPerUnit = canvas.scaleFactor() * std::abs(mapping.scale.y);
  visit(node);
  WalkState inner{layoutRect, mapping, state.clip, state.tint};
  if (auto* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->enabled())
    inner.clip = Narrow(state.clip, node.screenRect);
  // By index: a visitor may not change the tree, but children are read fresh each time.
  for (std::size_t i = 0; i < object.childCount(); ++i)
    Visit(object.GetChild(i), canvas, inner, visit);
}
}  // namespace

Rect CanvasToScreenRect(const Canvas& canvas, const Rect& r) {
  Vector2 topLeft = canvas.CanvasToScreen({r.x, r.y + r.height});
  float s = canvas.scaleFactor();
  return {topLeft.x, topLeft.y, r.width * s, r.height * s};
}

void WalkUITree(Canvas& canvas, const std::function<void(const UINode&)>& visit) {
  WalkState root{canvas.rect(), {}, std::nullopt, Color{}};
  Visit(canvas.gameObject(), canvas, root, visit);
}

}  // namespace floe
