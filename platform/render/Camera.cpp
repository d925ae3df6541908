#include "platform/render/Camera.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace floe {

Camera* Camera::main() {
  Camera* first = nullptr;
  for (auto& object : Engine::Current().objects()) {
    if (!object || object->IsDestroying() || !object->activeInHierarchy()) continue;
    Camera* camera = object->GetComponent<Camera>();
    if (!camera || !camera->enabled()) continue;
    if (object->CompareTag("MainCamera")) return camera;
    if (!first) first = camera;
  }
  return first;
}

float Camera::aspect() const {
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

void Camera::FitWidth(float worldWidth) {
  orthographicSize = static_cast<float>(Screen::height()) * worldWidth /
                     static_cast<float>(Screen::width()) * 0.5f;
}

float Camera::pixelsPerUnit() const {
  return static_cast<float>(Screen::height()) / (2.0f * orthographicSize);
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
  Vector3 centre = transform().position();
  float ppu = pixelsPerUnit();
  float x = (screen.x - Screen::width() / 2.0f) / ppu;
  float y = (Screen::height() / 2.0f - screen.y) / ppu;
  return {centre.x + x, centre.y + y, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 centre = transform().position();
  float ppu = pixelsPerUnit();
  return {Screen::width() / 2.0f + (world.x - centre.x) * ppu,
          Screen::height() / 2.0f - (world.y - centre.y) * ppu};
}

Vector2 Camera::viewMin() const {
  Vector3 c = transform().position();
  return {c.x - orthographicSize * aspect(), c.y - orthographicSize};
}

Vector2 Camera::viewMax() const {
  Vector3 c = transform().position();
  return {c.x + orthographicSize * aspect(), c.y + orthographicSize};
}

bool Camera::IsVisible(Vector2 boxMin, Vector2 boxMax) const {
  Vector2 lo = viewMin(), hi = viewMax();
  return boxMin.x <= hi.x && boxMax.x >= lo.x && boxMin.y <= hi.y && boxMax.y >= lo.y;
}

Vector2 Camera::MainWorldToScreen(Vector2 world) {
  Camera* camera = main();
  return camera ? camera->WorldToScreenPoint(Vector3(world.x, world.y, 0)) : world;
}

}  // namespace floe
