#include "run/CameraMovement.h"

#include <cmath>

#include "platform/render/Camera.h"

namespace floe {

Camera* CameraMovement::OwnCamera() const {
  Camera* camera = gameObject().GetComponent<Camera>();
  return camera ? camera : Camera::main();
}

float CameraMovement::DrawnWidth(const SpriteRenderer& renderer) {
  return std::abs(renderer.size.x * renderer.transform().lossyScale().x);
}

void CameraMovement::Start() {
  if (targetToFollow)
    cameraOffset = {0, transform().position().y - targetToFollow->transform.position().y, 0};
  Camera* camera = OwnCamera();
  if (camera && levelWidth) camera->FitWidth(DrawnWidth(*levelWidth));
  if (camera) fittedSize_ = camera->orthographicSize;
}

void CameraMovement::FollowResizedView() {
  Camera* camera = OwnCamera();
  if (!camera || fittedSize_ <= 0 || camera->orthographicSize == fittedSize_) return;
  // A window of another shape keeps the board's width and so shows another height: the
  // offset scales with it, so the target keeps its place on the screen.
  cameraOffset = cameraOffset * (camera->orthographicSize / fittedSize_);
  fittedSize_ = camera->orthographicSize;
}

void CameraMovement::LateUpdate() {
  if (!targetToFollow) return;  // the run has ended: the camera stays where it is
  FollowResizedView();
  Vector3 position = transform().position();
  Vector3 goal =
      Vector3(position.x, targetToFollow->transform.position().y, position.z) + cameraOffset;
  // The offset has no horizontal part, so the camera's x never changes. The blend is per frame.
  transform().SetPosition(position + (goal - position) * Mathf::Clamp01(cameraSmooth));
}

}  // namespace floe
