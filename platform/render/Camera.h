#pragma once
#include "platform/core/Math.h"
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

  // The camera on the object tagged "MainCamera", else the first active camera, else null.
  static Camera* main();

  float aspect() const;
  // Sizes the camera so that `worldWidth` units exactly fill the screen's width:
  // orthographicSize = screen height x worldWidth / screen width x 0.5.
  void FitWidth(float worldWidth);
  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  Vector2 WorldToScreenPoint(Vector3 world) const;
  // The camera's view as it stands, to map many points without reading the camera each time.
  struct Projection {
    Vector2 centre;
    float pixelsPerUnit;
    float screenWidth, screenHeight;
    Vector2 WorldToScreenPoint(Vector3 world) const {
      return {screenWidth / 2.0f + (world.x - centre.x) * pixelsPerUnit,
              screenHeight / 2.0f - (world.y - centre.y) * pixelsPerUnit};
    }
  };
  Projection projection() const;
  // Pixels per world unit at the current screen size.
  float pixelsPerUnit() const;
  // Whether an axis-aligned box overlaps the camera's view volume.
  bool IsVisible(Vector2 boxMin, Vector2 boxMax) const;
  Vector2 viewMin() const;
  Vector2 viewMax() const;
};

}  // namespace floe
