#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/scene/Component.h"

namespace floe {

// The root of a screen of UI controls. Controls are laid out in canvas units on a portrait
// reference canvas of 1080 x 1920, scaled to the window: the scale blends the width ratio and
// the height ratio (in log space) by matchWidthOrHeight, so a window of another shape gets a
// canvas of that shape and controls anchored to its edges stay on them. Canvas units have
// their origin at the lower-left corner, y up. Canvases draw over the world; a higher
// sortingOrder draws on top and takes touches first.
class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;

  int sortingOrder = 0;
  float matchWidthOrHeight = 0.5f;  // 0: the width decides the scale, 1: the height

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas's size in canvas units.
  Vector2 size() const;
  Rect rect() const { return {0, 0, size().x, size().y}; }
  Vector2 CanvasToScreen(Vector2 canvasPoint) const;
  Vector2 ScreenToCanvas(Vector2 screenPoint) const;

  void Awake() override;

  // Active canvases that are not inside another canvas, bottom first: by sortingOrder, then
  // creation order.
  static std::vector<Canvas*> RootsInDrawOrder();

 private:
  static std::vector<Canvas*> FindRoots();
  // scaleFactor() for the screen size and match it was last asked with.
  struct Scaled {
    int width = -1, height = -1;
    float match = 0;
    float factor = 1;
  };
  mutable Scaled scaled_;
};

}  // namespace floe
