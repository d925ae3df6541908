#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace floe {

class Renderer;
class SpriteRenderer;
struct DrawPose;
class Transform;

// Draws every visible SpriteRenderer through the main camera, with its object's position,
// rotation and scale: lower sorting orders first, equal orders in creation order.
class WorldRenderer {
 public:
  // One sprite as it will be drawn: in screen pixels, centred, turned clockwise on screen.
  struct Placed {
    SpriteRenderer* sprite;  // not owned; valid for the frame
    Vector2 center;
    Vector2 size;
    float clockwiseDegrees;
    bool flipX, flipY;
  };
  static void Draw(Renderer& renderer);
  // Where each sprite on a screen of `screen` pixels lands, bottom first, off-screen ones left
  // out: everything of a drawn frame but its pixels.
  static std::vector<Placed> Layout(Vector2 screen);
  // The same into `placed`, whose storage is reused.
  static void Layout(Vector2 screen, std::vector<Placed>& placed);
  // The sprites to draw, bottom first.
  static std::vector<SpriteRenderer*> VisibleInDrawOrder();
  static void VisibleInDrawOrder(std::vector<SpriteRenderer*>& sprites);

 private:
  // A sprite that may show, with what of it never changes at hand: each frame walks hundreds
  // of these, and a read of the sprite's object or of its creation index is a cache miss.
  struct Shown {
    SpriteRenderer* sprite;  // not owned
    Transform* transform;    // the sprite's object's
    std::uint64_t creationIndex;
    int sortingOrder;  // the sprite's, as of the last sort
  };
  // Every sprite that may show, bottom first, blank ones among them: kept between frames and
  // valid while the scene's structure is unchanged.
  static const std::vector<Shown>& ShownInDrawOrder();
  static void Pose(const DrawPose& pose, Vector3& at, Placed& drawn, float& radius);
};

}  // namespace floe
