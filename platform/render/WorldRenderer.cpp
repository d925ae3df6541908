#include "platform/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace floe {

std::vector<SpriteRenderer*> WorldRenderer::VisibleInDrawOrder() {
  std::vector<SpriteRenderer*> sprites;
  VisibleInDrawOrder(sprites);
  return sprites;
}

void WorldRenderer::VisibleInDrawOrder(std::vector<SpriteRenderer*>& sprites) {
  sprites.clear();
  for (const Shown& shown : ShownInDrawOrder())
    if (!shown.sprite->sprite.empty()) sprites.push_back(shown.sprite);
}

const std::vector<WorldRenderer::Shown>& WorldRenderer::ShownInDrawOrder() {
  // The sprites that may show: on live, active objects, enabled and not being destroyed. Only a
  // change of structure changes that, so the list is gathered again only then; a picture name
  // may change any time and is looked at every frame, and a change of sorting order sorts the
  // list again.
  static struct {
    const Engine* engine = nullptr;
    std::uint64_t structure = 0;
    std::uint64_t orders = 0;
    std::vector<Shown> all;  // valid while the structure is unchanged
  } shown;
  const Engine& engine = Engine::Current();
  bool gathered = shown.engine != &engine || shown.structure != Transform::structureCount();
  if (gathered) {
    shown.engine = &engine;
    shown.structure = Transform::structureCount();
    shown.all.clear();
    for (auto& object : engine.objects()) {
      if (!object || object->IsDestroying() || !object->activeInHierarchy()) continue;
      object->FindComponent<SpriteRenderer>([](SpriteRenderer* sprite) {
        if (sprite->enabled())
          shown.all.push_back({sprite, &sprite->transform(), sprite->creationIndex(), 0});
        return false;
      });
    }
  }
  if (gathered || shown.orders != SpriteRenderer::ordersChanged()) {
    shown.orders = SpriteRenderer::ordersChanged();
    for (Shown& s : shown.all) s.sortingOrder = s.sprite->sortingOrder();
    // Creation indexes are unique, so the order is total: sorting the whole list once and
    // leaving out the blank ones gives the order of sorting those drawn.
    auto drawnBefore = [](const Shown& a, const Shown& b) {
      if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
      return a.creationIndex < b.creationIndex;
    };
    if (!std::is_sorted(shown.all.begin(), shown.all.end(), drawnBefore))
      std::sort(shown.all.begin(), shown.all.end(), drawnBefore);
  }
  return shown.all;
}

// An effect's pose on top of the transform's: the picture's centre turned and scaled about the
// pivot, then shifted; its size scaled along the world's axes (a quarter-turned picture swaps
// them) and its angle turned with it.
void WorldRenderer::Pose(const DrawPose& pose, Vector3& at, Placed& drawn, float& radius) {
  float radians = pose.degrees * 3.14159265f / 180.0f;
  float c = std::cos(radians), s = std::sin(radians);
  float dx = (at.x - pose.pivot.x) * pose.scale.x, dy = (at.y - pose.pivot.y) * pose.scale.y;
  at.x = pose.pivot.x + dx * c - dy * s + pose.offset.x;
  at.y = pose.pivot.y + dx * s + dy * c + pose.offset.y;
  float drawnRadians = -drawn.clockwiseDegrees * 3.14159265f / 180.0f;
  bool sideways = std::abs(std::sin(drawnRadians)) > std::abs(std::cos(drawnRadians));
  drawn.size.x *= sideways ? pose.scale.y : pose.scale.x;
  drawn.size.y *= sideways ? pose.scale.x : pose.scale.y;
  drawn.clockwiseDegrees -= pose.degrees;
  radius *= std::max(pose.scale.x, pose.scale.y);
}

std::vector<WorldRenderer::Placed> WorldRenderer::Layout(Vector2 screen) {
  std::vector<Placed> placed;
  Layout(screen, placed);
  return placed;
}

void WorldRenderer::Layout(Vector2 screen, std::vector<Placed>& placed) {
  placed.clear();
  Camera* camera = Camera::main();
  if (!camera) return;
  Camera::Projection view = camera->projection();
  view.centre = view.centre + camera->drawShake;
  float ppu = view.pixelsPerUnit;
  // Only what lands in the camera's viewport (its fractions of the screen) is drawn.
  const Rect& v = camera->viewport;
  Rect inView{v.x * screen.x, v.y * screen.y, v.width * screen.x, v.height * screen.y};
  for (const Shown& shown : ShownInDrawOrder()) {
    SpriteRenderer* sprite = shown.sprite;
    if (sprite->sprite.empty()) continue;
    Transform& t = *shown.transform;
    SpriteRenderer::Placement& p = sprite->placement_;
    const float now[3] = {sprite->size.x, sprite->size.y, ppu};
    if (p.at == 0 || t.chainChangedAt() > p.at || std::memcmp(now, p.from, sizeof now) != 0) {
      Vector2 scale = t.lossyScale();
      p.size = {std::abs(sprite->size.x * scale.x) * ppu, std::abs(sprite->size.y * scale.y) * ppu};
      p.radius = std::hypot(p.size.x, p.size.y) / 2;
      p.position = t.position();
      p.clockwiseDegrees = -t.rotation();
      p.flipX = scale.x < 0;
      p.flipY = scale.y < 0;
      std::memcpy(p.from, now, sizeof now);
      p.at = Transform::changeCount();
    }
    Placed drawn{sprite, {}, p.size, p.clockwiseDegrees, p.flipX, p.flipY};
    float radius = p.radius;
    Vector3 at = p.position;
    if (!sprite->drawPose.IsIdentity()) Pose(sprite->drawPose, at, drawn, radius);
    drawn.center = view.WorldToScreenPoint(at);
    Vector2 center = drawn.center;
    // Sprites out of view are skipped: the circle around the turned picture misses the view.
    if (center.x + radius < inView.x || center.y + radius < inView.y ||
        center.x - radius > inView.x + inView.width || center.y - radius > inView.y + inView.height)
      continue;
    placed.push_back(drawn);
  }
}

void WorldRenderer::Draw(Renderer& renderer) {
  Camera* camera = Camera::main();
  if (camera && camera->viewport != Rect{0, 0, 1, 1}) renderer.SetClip(camera->pixelRect());
  for (const Placed& p : Layout(renderer.outputSize()))
    renderer.DrawSprite(p.sprite->sprite, p.center, p.size, p.clockwiseDegrees, p.flipX, p.flipY,
                        p.sprite->color);
  renderer.SetClip(std::nullopt);
}

}  // namespace floe
