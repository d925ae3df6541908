#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/scene/Component.h"

namespace floe {

// The root of a screen of UI controls. Controls are laid out in canvas units on a portrait
// reference canvas of 1080 x 1920, scaled so that it is never cut or squeezed: a screen taller
// than 9:16 (a 20:9 phone) scales by its width and gets a taller canvas, the extra height
// spread by the anchors as space; a wider one (a 3:4 tablet) scales by its height and shows the
// 1080 x 1920 canvas in a column in its middle, the sides left as bars. Canvas units have
// their origin at the lower-left corner of that column, y up. Canvases draw over the world; a
// higher sortingOrder draws on top and takes touches first.
class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;

  int sortingOrder = 0;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The screen pixels the canvas covers: the whole screen, or the middle column of a screen
  // wider than 9:16 (x, y at its top-left corner).
  static Rect ScreenArea();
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
  // scaleFactor() for the screen size it was last asked with.
  struct Scaled {
    int width = -1, height = -1;
    float factor = 1;
  };
  mutable Scaled scaled_;
};

}  // namespace floe
