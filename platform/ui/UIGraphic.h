#pragma once
#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/scene/Component.h"

namespace floe {

class Renderer;

// Colour product, channel by channel (tints and faded looks).
constexpr Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A visible UI control: drawn in its RectTransform's rectangle. A raycast target also stops
// touches: a touch that begins on it belongs to the UI and never reaches the board, which is
// how a panel blocks the controls and the board below it.
class UIGraphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;

  // Draws the control into `screen` (pixels, top-left corner), its colour times `tint`.
  // `pixelsPerUnit` is the canvas's scale factor.
  virtual void Render(Renderer& renderer, const Rect& screen, float pixelsPerUnit, Color tint) = 0;
};

}  // namespace floe
