#pragma once
#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"

namespace floe {

// An orthographic camera looking down the screen axis at its object's x and y.
// Screen pixels have their origin at the top-left corner with y growing downwards.
class Camera : public Component {
 public:
  // Screen pixels of a world point as the main camera shows it (the point itself without one).
  static Vector2 MainWorldToScreen(Vector2 world);
  // Half the visible height in world units.
  float orthographicSize = 5;
  Color backgroundColor = Color::FromBytes(16, 52, 92);
  // Shifts the world's pictures as drawn, in world units, for a shake: touches, the view-volume
  // test and every other use of the camera see it unshaken.
  Vector2 drawShake;
  // The part of the screen the camera draws into, as fractions of the screen's width and
  // height from its top-left corner: a screen with a band of controls across its top shows
  // the world only below it. The world is drawn clipped to it.
  Rect viewport{0, 0, 1, 1};
  // The viewport in screen pixels (x, y at its top-left corner).
  Rect pixelRect() const;

  // The camera on the object tagged "MainCamera", else the first active camera, else null.
  static Camera* main();

  float aspect() const;
  // Sizes the camera so that `worldWidth` units exactly fill the viewport's width:
  // orthographicSize = viewport height x worldWidth / viewport width x 0.5.
  void FitWidth(float worldWidth);
  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  Vector2 WorldToScreenPoint(Vector3 world) const;
  // The camera's view as it stands, to map many points without reading the camera each time.
  struct Projection {
    Vector2 centre;
    float pixelsPerUnit;
    Vector2 viewCentre;  // screen pixels where the camera's centre lands
    Vector2 WorldToScreenPoint(Vector3 world) const {
      return {viewCentre.x + (world.x - centre.x) * pixelsPerUnit,
              viewCentre.y - (world.y - centre.y) * pixelsPerUnit};
    }
  };
  Projection projection() const;
  // Pixels per world unit at the current screen size and viewport.
  float pixelsPerUnit() const;
  // Whether an axis-aligned box overlaps the camera's view volume.
  bool IsVisible(Vector2 boxMin, Vector2 boxMax) const;
  Vector2 viewMin() const;
  Vector2 viewMax() const;
};

}  // namespace floe
