/*
 * Finds the main camera and converts between world units and screen pixels. Nearly all of the
 * conversions rest on pixelRect, which turns the fractional viewport into pixels of the current
 * screen, and on pixelsPerUnit, derived from its height and orthographicSize. Neither is stored,
 * so a resized screen or a changed viewport takes effect at the next call.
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
  // The engine is compared as well as the count, since the cached pointers belong to one engine's
  // objects.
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

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

Camera::Projection Camera::projection() const {
  return {transform().position().xy(), pixelsPerUnit(), pixelRect().center()};
}

float Camera::aspect() const {
  Rect view = pixelRect();
  return view.width / view.height;
}

void Camera::FitWidth(float worldWidth) {
  Rect view = pixelRect();
  // A viewport of 1080 x 1920 and a width of 9 give 1920 * 9 / 1080 * 0.5 = 8, hence 120 pixels a
  // unit. Call it again when the viewport's proportions change.
  orthographicSize = view.height * worldWidth / view.width * 0.5f;
}

float Camera::pixelsPerUnit() const {
  return pixelRect().height / (2.0f * orthographicSize);
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
  Vector3 centre = transform().position();
  float ppu = pixelsPerUnit();
  Vector2 at = pixelRect().center();
  float x = (screen.x - at.x) / ppu;
  // Flipped because screen y grows downwards: 200 pixels above the centre at 100 pixels a unit is
  // +2.
  float y = (at.y - screen.y) / ppu;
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
  // Boxes that merely touch the view's edge count as visible.
  return boxMin.x <= hi.x && boxMax.x >= lo.x && boxMin.y <= hi.y && boxMax.y >= lo.y;
}

Vector2 Camera::MainWorldToScreen(Vector2 world) {
  Camera* camera = main();
  return camera ? camera->WorldToScreenPoint(Vector3(world.x, world.y, 0)) : world;
}

}  // namespace floe
