#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Rect.h"

namespace floe {

class Canvas;
class GameObject;
class UIGraphic;

// One active scene object of a canvas's tree, laid out: its rectangle in canvas units (as
// drawn, scales applied) and in screen pixels, the clip its masking parents put on it, and the
// tint its controls' states give it (a disabled button greys its whole subtree).
struct UINode {
  GameObject* object = nullptr;
  Canvas* canvas = nullptr;
  Rect canvasRect;
  Rect screenRect;           // pixels, x and y at the top-left corner
  std::optional<Rect> clip;  // pixels; nullopt: not clipped
  Color tint;
  float pixelsPerUnit = 1;  // screen pixels per canvas unit here, the transforms' scale included
  // The object's graphics, in order, enabled or not; not owned, valid during the walk.
  const std::vector<UIGraphic*>* graphics = nullptr;
};

// Walks the active objects of a root canvas in draw order: the canvas first, then each object
// before its children, children in order. An object without a RectTransform takes its
// parent's rectangle. A ScrollRect clips what lies inside it to its own rectangle. The tree's
// shape is kept until the scene's structure changes, so a visitor must not change it.
void WalkUITree(Canvas& canvas, const std::function<void(const UINode&)>& visit);

// A canvas rectangle (y up) as screen pixels (top-left corner, y down).
Rect CanvasToScreenRect(const Canvas& canvas, const Rect& canvasRect);

}  // namespace floe
