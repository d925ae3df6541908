#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace floe {

class Camera;

// Keeps the run's camera on the character vertically and sizes it so that the board's width
// exactly fills the screen's width. Sits on the camera's scene object. When the window changes
// shape (the presenter keeps every camera's world width), the offset grows or shrinks with the
// visible height, so the target stays where it was on the screen.
class CameraMovement : public Component {
 public:
  Ref<GameObject> targetToFollow;  // the character; once destroyed the camera stays put
  float cameraSmooth = 1;          // fraction of the remaining way moved each frame (0..1)
  Vector3 cameraOffset;            // camera minus target, vertical part only; set at start
  Ref<SpriteRenderer> levelWidth;  // drawn as wide as the board

  void Start() override;
  void LateUpdate() override;

  // The width `renderer` is drawn at in world units (its size times its object's scale).
  static float DrawnWidth(const SpriteRenderer& renderer);

 private:
  Camera* OwnCamera() const;
  void FollowResizedView();
  float fittedSize_ = 0;  // the orthographic size the offset belongs to
};

}  // namespace floe
