/*
 * Converts between screen pixels and canvas units, and lists the root canvases in drawing order.
 * The conversions combine scaleFactor() with ScreenArea(), both worked out from the current screen
 * size, so they follow a resize without being told. The list of roots is cached until the scene's
 * structure changes, while its order is checked on every call.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIEventSystem.h"

namespace floe {

float Canvas::scaleFactor() const {
  int width = Screen::width(), height = Screen::height();
  if (width == scaled_.width && height == scaled_.height) return scaled_.factor;
  // The smaller ratio lets the whole reference canvas fit. 1080 x 2400 gives min(1, 1.25) = 1;
  // 1536 x 2048 gives min(1.42, 1.07) = 1.07, the height deciding.
  scaled_ = {width, height,
             std::min(static_cast<float>(width) / kReferenceWidth,
                      static_cast<float>(height) / kReferenceHeight)};
  return scaled_.factor;
}

Rect Canvas::ScreenArea() {
  float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
  // On 1536 x 2048 the column is 2048 * 1080 / 1920 = 1152 wide, which leaves a bar of 192 on each
  // side. On a taller screen the width is the smaller and the bars are 0.
  float column = std::min(width, height * kReferenceWidth / kReferenceHeight);
  return {std::round((width - column) / 2), 0, width - 2 * std::round((width - column) / 2),
          height};
}

Vector2 Canvas::size() const {
  float s = scaleFactor();
  Rect area = ScreenArea();
  return {area.width / s, area.height / s};
}

Vector2 Canvas::CanvasToScreen(Vector2 p) const {
  float s = scaleFactor();
  // Screen y runs down and canvas y up, hence the subtraction; ScreenToCanvas undoes it the same
  // way.
  return {ScreenArea().x + p.x * s, static_cast<float>(Screen::height()) - p.y * s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 p) const {
  float s = scaleFactor();
  return {(p.x - ScreenArea().x) / s, (static_cast<float>(Screen::height()) - p.y) / s};
}

void Canvas::Awake() {
  UIEventSystem::Install(Engine::Current().input());
}

std::vector<Canvas*> Canvas::RootsInDrawOrder() {
  // Which canvases are roots changes only with the structure (objects and components coming,
  // going, switching on or off, changing parents); the sorting order may change any time.
  static struct {
    const Engine* engine = nullptr;
    std::uint64_t structure = 0;
    std::vector<Canvas*> roots;  // not owned; valid while the structure is unchanged
  } found;
  const Engine& engine = Engine::Current();
  // The pointers are not owned, so this check must come before any of them is used: a canvas may
  // have been destroyed since the last call.
  if (found.engine != &engine || found.structure != Transform::structureCount()) {
    found.engine = &engine;
    found.structure = Transform::structureCount();
    found.roots = FindRoots();
  }
  auto drawnBefore = [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->creationIndex() < b->creationIndex();
  };
  // Creation indexes are unique: the order is total, so a plain sort gives the one order.
  if (!std::is_sorted(found.roots.begin(), found.roots.end(), drawnBefore))
    std::sort(found.roots.begin(), found.roots.end(), drawnBefore);
  return found.roots;
}

std::vector<Canvas*> Canvas::FindRoots() {
  std::vector<Canvas*> roots;
  for (auto& object : Engine::Current().objects()) {
    if (!object || object->IsDestroying() || !object->activeInHierarchy()) continue;
    Canvas* canvas = object->GetComponent<Canvas>();
    if (!canvas || !canvas->enabled()) continue;
    // Climbs to the nearest ancestor with a Canvas, enabled or not; finding one means this canvas
    // is nested and is left out.
    GameObject* p = object->parent();
    while (p && !p->GetComponent<Canvas>()) p = p->parent();
    if (!p) roots.push_back(canvas);
  }
  return roots;
}

}  // namespace floe
