/*
 * Maps between world units and screen pixels for an orthographic view, and picks the main camera.
 * The scale comes from the screen's height and orthographicSize, and the visible width follows
 * from the aspect ratio. World y grows upwards and screen y downwards, so the conversions flip
 * that axis.
 */
#include "platform/render/Camera.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <vector>

namespace floe {

Camera* Camera::main() {
  // The enabled cameras of live, active objects in creation order change only with the
  // structure; the tags may change any time and are read on each call.
  static struct {
    const Engine* engine = nullptr;
    std::uint64_t structure = 0;
    std::vector<Camera*> cameras;  // not owned; valid while the structure is unchanged
  } live;
  const Engine& engine = Engine::Current();
  // The engine is compared as well, since another engine could be current at the same structure
  // count.
  if (live.engine != &engine || live.structure != Transform::structureCount()) {
    live.engine = &engine;
    live.structure = Transform::structureCount();
    live.cameras.clear();
    for (auto& object : engine.objects()) {
      if (!object || object->IsDestroying() || !object->activeInHierarchy()) continue;
      Camera* camera = object->GetComponent<Camera>();
      if (camera && camera->enabled()) live.cameras.push_back(camera);
    }
  }
  for (Camera* camera : live.cameras)
    if (camera->gameObject().CompareTag("MainCamera")) return camera;
  return live.cameras.empty() ? nullptr : live.cameras.front();
}

Camera::Projection Camera::projection() const {
  return {transform().position().xy(), pixelsPerUnit(), static_cast<float>(Screen::width()),
          static_cast<float>(Screen::height())};
}

float Camera::aspect() const {
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

void Camera::FitWidth(float worldWidth) {
  // On an 800 x 600 screen a width of 16 gives 600 x 16 / 800 x 0.5 = 6, and twice 6 times the
  // aspect of 4/3 is 16 again.
  orthographicSize = static_cast<float>(Screen::height()) * worldWidth /
                     static_cast<float>(Screen::width()) * 0.5f;
}

float Camera::pixelsPerUnit() const {
  // The size must not be 0. A size of 5 on a screen 600 pixels high gives 600 / 10 = 60.
  return static_cast<float>(Screen::height()) / (2.0f * orthographicSize);
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
  Vector3 centre = transform().position();
  float ppu = pixelsPerUnit();
  // At 60 pixels a unit on an 800 x 600 screen, pixel (460, 240) lies one unit right of the centre
  // and one above it.
  float x = (screen.x - Screen::width() / 2.0f) / ppu;
  float y = (Screen::height() / 2.0f - screen.y) / ppu;
  return {centre.x + x, centre.y + y, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  return projection().WorldToScreenPoint(world);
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
  // The comparisons include equality, so a box that only touches the view's edge counts as
  // visible.
  return boxMin.x <= hi.x && boxMax.x >= lo.x && boxMin.y <= hi.y && boxMax.y >= lo.y;
}

Vector2 Camera::MainWorldToScreen(Vector2 world) {
  Camera* camera = main();
  return camera ? camera->WorldToScreenPoint(Vector3(world.x, world.y, 0)) : world;
}

}  // namespace floe
