#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace floe {

// A turn, squash and shift of a drawn picture about a world point, for effects only: the
// drawing applies it after the object's own transform, and nothing else reads it (physics,
// bounds, the game's rules and the bot see the transform alone).
struct DrawPose {
  Vector2 pivot;        // world point the turn and the scale are about
  float degrees = 0;    // counter-clockwise, on top of the transform's turn
  Vector2 scale{1, 1};  // along the world's axes
  Vector2 offset;       // world units, after the turn and the scale
  bool IsIdentity() const {
    return degrees == 0 && scale.x == 1 && scale.y == 1 && offset.x == 0 && offset.y == 0;
  }
};

// Draws a picture at its object's transform, in world units. The component's enabled flag is
// its visibility. Higher sorting orders draw on top; equal orders draw in creation order.
class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string spriteName, Vector2 worldSize = {1, 1}, int order = 0)
      : sprite(std::move(spriteName)), size(worldSize), sortingOrder_(order) {}

  std::string sprite;  // file under assets/sprites, e.g. "ice_0.svg"
  Vector2 size{1, 1};  // drawn size in world units, before the transform's scale
  // Lower orders draw first. A new order is noted, so that the drawing list is sorted again
  // only after one.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) {
    sortingOrder_ = order;
    ++ordersChanged_;
  }
  static std::uint64_t ordersChanged() { return ordersChanged_; }

 private:
  friend class WorldRenderer;
  int sortingOrder_ = 0;
  static inline std::uint64_t ordersChanged_ = 0;
  // What the renderer last worked out for the sprite, and what from: worked out again only
  // when the transforms, the size or the camera's scale changed since. The camera's centre
  // and the screen are applied each time.
  struct Placement {
    std::uint64_t at = 0;  // Transform::changeCount() when worked out; 0: never
    float from[3] = {};    // the size and the camera's pixels per unit
    Vector3 position;      // in the world
    Vector2 size;          // in pixels
    float radius = 0;      // of the circle around the turned picture, in pixels
    float clockwiseDegrees = 0;
    bool flipX = false, flipY = false;
  };
  // Beside the fields above, which the layout reads of every sprite every frame.
  Placement placement_;

 public:
  Color color;        // multiplies the picture's colours and alpha
  DrawPose drawPose;  // visual only; identity unless an effect is playing
};

}  // namespace floe
