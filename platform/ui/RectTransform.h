#pragma once
#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/scene/Component.h"

namespace floe {

class Canvas;

// Named anchor points for RectTransform (fractions of the parent's rectangle, y up).
struct Anchor {
  static constexpr Vector2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
  static constexpr Vector2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
  static constexpr Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
};

// Maps a control's own layout space to canvas units: scale, then offset. The transforms' scale
// of a control and its parents (about their pivots) builds it, so a pulsing badge grows with
// its children.
struct UIMapping {
  Vector2 offset{0, 0};
  Vector2 scale{1, 1};
  Vector2 Apply(Vector2 p) const { return {offset.x + p.x * scale.x, offset.y + p.y * scale.y}; }
  Rect Apply(const Rect& r) const;
};

// The rectangle of a UI control, placed in its parent's rectangle (or the canvas) by anchors:
// anchorMin and anchorMax are fractions of the parent's rectangle; the control's pivot sits at
// anchoredPosition from the anchors' reference point (the anchors' box at the pivot's
// fraction), and its size is the anchors' span plus sizeDelta. With both anchors at one point
// sizeDelta is simply the size. Units are canvas units (reference pixels), y up.
class RectTransform : public Component {
 public:
  RectTransform() = default;
  RectTransform(Vector2 anchor, Vector2 position, Vector2 size)
      : anchorMin(anchor), anchorMax(anchor), anchoredPosition(position), sizeDelta(size) {}

  Vector2 anchorMin = Anchor::Center;
  Vector2 anchorMax = Anchor::Center;
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};
  Vector2 pivot = Anchor::Center;

  // Fills the parent, leaving `inset` canvas units free on every side.
  void Stretch(float inset = 0);
  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
  }

  // Layout rectangle in canvas units, ignoring the transforms' scale.
  Rect rect() const;
  // The rectangle as drawn, in canvas units: rect() through the scales of the control and its
  // parents.
  Rect canvasRect() const;
  // The rectangle as drawn, in screen pixels (origin top-left); x, y is its top-left corner.
  Rect screenRect() const;
  // The canvas this control is drawn on, or null.
  Canvas* canvas() const;

  // The rectangle and mapping of a control laid out in a parent with `parentRect` and
  // `parentMapping`. Used by the UI renderer and the event system while walking the tree.
  void Layout(const Rect& parentRect, const UIMapping& parentMapping, Rect& rect,
              UIMapping& mapping) const;

 private:
  void ParentLayout(Rect& parentRect, UIMapping& parentMapping) const;
};

}  // namespace floe
