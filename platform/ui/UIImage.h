#pragma once
#include <string>
#include <vector>

#include "platform/ui/UIGraphic.h"

namespace floe {

// A picture (a sprite under assets/sprites) or, without a sprite, a flat colour rectangle.
// A fill shows only part of it: Horizontal grows from the left, Vertical from the bottom,
// Radial360 sweeps round the centre from `fillOrigin` (a countdown or timer circle).
class UIImage : public UIGraphic {
 public:
  enum class FillMethod { None, Horizontal, Vertical, Radial360 };
  enum class Origin360 { Bottom, Right, Top, Left };

  UIImage() = default;
  explicit UIImage(std::string spriteName, Color c = {}) : sprite(std::move(spriteName)) {
    color = c;
  }

  std::string sprite;
  bool preserveAspect = false;  // fit the picture inside the rectangle, centred
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;  // 0..1
  Origin360 fillOrigin = Origin360::Top;
  bool fillClockwise = true;

  void Render(Renderer& renderer, const Rect& screen, float pixelsPerUnit, Color tint) override;

  // The filled part of a Radial360 image as a triangle fan over the unit square (y up): the
  // centre first, then the points where the sweep meets the square's edge, in sweep order,
  // with the corners it passes. Empty when nothing is filled.
  static std::vector<Vector2> RadialFillPolygon(float fill, Origin360 origin, bool clockwise);

 private:
  Rect FittedRect(Renderer& renderer, const Rect& screen) const;
};

}  // namespace floe
