#include "platform/ui/UITree.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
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

// The shape of a canvas's tree: each active object in walk order, its parent's entry and the
// components the walk asks of it. It stays the same until the scene's structure changes
// (objects or components come, go, switch on or off or move), so it is found once for many
// frames; the layout itself is worked out every time.
struct Entry {
  GameObject* object;   // not owned; valid while the structure is unchanged, as the others
  int parent;           // the parent's entry; -1 for the canvas
  RectTransform* rect;  // null when there is none or the object is a canvas of its own
  Selectable* selectable;
  ScrollRect* scroll;
  std::vector<UIGraphic*> graphics;
};

void Gather(GameObject& object, int parent, std::vector<Entry>& entries) {
  if (!object.activeSelf() || object.IsDestroying()) return;
  auto* rect = object.GetComponent<RectTransform>();
  if (rect && object.GetComponent<Canvas>()) rect = nullptr;
  int self = static_cast<int>(entries.size());
  entries.push_back({&object, parent, rect, object.GetComponent<Selectable>(),
                     object.GetComponent<ScrollRect>(), object.GetComponents<UIGraphic>()});
  for (std::size_t i = 0; i < object.childCount(); ++i) Gather(object.GetChild(i), self, entries);
}

const std::vector<Entry>& ShapeOf(Canvas& canvas) {
  static std::uint64_t gatheredAt = ~std::uint64_t{0};
  // Each shape on the heap: a walk keeps its shape while a visitor walks another canvas.
  static std::vector<std::pair<const Canvas*, std::unique_ptr<std::vector<Entry>>>> shapes;
  if (gatheredAt != Transform::structureCount()) {
    gatheredAt = Transform::structureCount();
    shapes.clear();
  }
  for (const auto& [of, entries] : shapes)
    if (of == &canvas) return *entries;
  shapes.emplace_back(&canvas, std::make_unique<std::vector<Entry>>());
  Gather(canvas.gameObject(), -1, *shapes.back().second);
  return *shapes.back().second;
}
}  // namespace

Rect CanvasToScreenRect(const Canvas& canvas, const Rect& r) {
  Vector2 topLeft = canvas.CanvasToScreen({r.x, r.y + r.height});
  float s = canvas.scaleFactor();
  return {topLeft.x, topLeft.y, r.width * s, r.height * s};
}

void WalkUITree(Canvas& canvas, const std::function<void(const UINode&)>& visit) {
  const std::vector<Entry>& entries = ShapeOf(canvas);
  std::vector<WalkState> inner(entries.size());  // what each entry hands its children
  const WalkState root{canvas.rect(), {}, std::nullopt, Color{}};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    WalkState state = entry.parent < 0 ? root : inner[static_cast<std::size_t>(entry.parent)];
    Rect layoutRect = state.layoutRect;
    UIMapping mapping = state.mapping;
    if (entry.rect) entry.rect->Layout(state.layoutRect, state.mapping, layoutRect, mapping);
    if (entry.selectable && entry.selectable->enabled())
      state.tint = Multiply(state.tint, entry.selectable->StateTint());
    UINode node;
    node.object = entry.object;
    node.canvas = &canvas;
    node.canvasRect = mapping.Apply(layoutRect);
    node.screenRect = CanvasToScreenRect(canvas, node.canvasRect);
    node.clip = state.clip;
    node.tint = state.tint;
    node.pixelsPerUnit = canvas.scaleFactor() * std::abs(mapping.scale.y);
    node.graphics = &entry.graphics;
    visit(node);
    inner[i] = {layoutRect, mapping, state.clip, state.tint};
    if (entry.scroll && entry.scroll->enabled())
      inner[i].clip = Narrow(state.clip, node.screenRect);
  }
}

}  // namespace floe
