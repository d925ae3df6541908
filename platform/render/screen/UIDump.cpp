/*
 * Writes the engine's current UI and sprites as one JSON object. Of walks the UI tree of each root
 * canvas and turns the nodes that show something into elements, with their visible rectangle and
 * whether a touch would reach them. It then adds the sprites that WorldRenderer::Layout places,
 * cut to the camera's view. Write puts the result into a file. Rectangles are in screen pixels
 * throughout.
 */
#include "platform/render/screen/UIDump.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>

#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "platform/ui/UITree.h"

namespace floe {
namespace {
// Rounds to a tenth of a pixel, so 12.34 becomes 12.3. The sum is done in double because a float
// 12.3 would print with stray digits.
nlohmann::json RectJson(const Rect& r) {
  auto round = [](float v) { return std::round(static_cast<double>(v) * 10) / 10; };
  return nlohmann::json::array({round(r.x), round(r.y), round(r.width), round(r.height)});
}

// Object names from the canvas's object down to this one, joined by '/'.
std::string PathOf(const GameObject& object, const GameObject& canvasObject) {
  std::string path = object.name;
  // Stops at the canvas's object, whose name is the first in the path, or at an object without a
  // parent.
  for (const GameObject* o = &object; o != &canvasObject && o->parent();) {
    o = o->parent();
    path = o->name + "/" + path;
  }
  return path;
}

// The first match wins, so the order matters: a Selectable that also carries a UIImage is a
// Button, not an Image.
std::string KindOf(const GameObject& object) {
  if (object.GetComponent<Slider>()) return "Slider";
  if (object.GetComponent<ScrollRect>()) return "ScrollRect";
  if (object.GetComponent<Selectable>()) return "Button";
  if (object.GetComponent<UIText>()) return "Text";
  if (object.GetComponent<UIImage>()) return "Image";
  return "Object";
}

// An object counts as inside itself.
bool IsInside(const GameObject* object, const GameObject& ancestor) {
  for (; object; object = object->parent())
    if (object == &ancestor) return true;
  return false;
}

// A control a finger can use: switched on, at least half of it on show (one scrolled mostly out
// of its view is not a target yet), and the topmost graphic at one of a few points of its
// visible part belongs to it (a panel over it takes those touches itself).
bool Reachable(const GameObject& object, const Rect& visible, const Rect& laidOut) {
  auto* selectable = object.GetComponent<Selectable>();
  auto* scroll = object.GetComponent<ScrollRect>();
  // A Selectable decides alone when there is one; a ScrollRect counts only without it, and an
  // object with neither is never reachable.
  bool on = selectable ? selectable->IsInteractable() : scroll && scroll->isActiveAndEnabled();
  if (!on || visible.empty()) return false;
  // A 100 x 40 control with 15 rows on show has 1500 of its 4000 square pixels visible, under the
  // half of 2000, so it is left out.
  if (visible.width * visible.height < 0.5f * laidOut.width * laidOut.height) return false;
  // Fractions of the visible part: its centre, then four points a fifth of the way in from the
  // corners. One hit is enough, so a control partly covered by a panel can still be reachable.
  const std::array<Vector2, 5> at = {
      Vector2{0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}};
  for (Vector2 f : at) {
    Vector2 p{visible.x + visible.width * f.x, visible.y + visible.height * f.y};
    std::optional<UIEventSystem::Hit> hit = UIEventSystem::RaycastAt(p);
    // The hit graphic may belong to a child, such as a label on a button, so its parents are
    // searched for the control.
    if (hit && IsInside(&hit->graphic->gameObject(), object)) return true;
  }
  return false;
}

// Whether a node shows anything: an enabled graphic that is not wholly transparent, or a
// control.
bool Visible(const UINode& node) {
  // Controls count even with no graphic of their own to show.
  if (node.object->GetComponent<Selectable>() || node.object->GetComponent<ScrollRect>())
    return true;
  for (const UIGraphic* g : *node.graphics)
    if (g->enabled() && g->color.a * node.tint.a > 0) return true;
  return false;
}

void AddElement(const UINode& node, Renderer& renderer, nlohmann::json& elements) {
  if (!Visible(node)) return;
  Rect visible = node.clip ? Rect::Intersect(node.screenRect, *node.clip) : node.screenRect;
  if (visible.empty()) return;
  nlohmann::json e{{"path", PathOf(*node.object, node.canvas->gameObject())},
                   {"kind", KindOf(*node.object)},
                   {"rect", RectJson(visible)},
                   {"interactable", Reachable(*node.object, visible, node.screenRect)}};
  // Compared after rounding, so the full rectangle is added only when clipping changes the numbers
  // written.
  if (RectJson(visible) != RectJson(node.screenRect)) e["layoutRect"] = RectJson(node.screenRect);
  if (auto* text = node.object->GetComponent<UIText>(); text && text->enabled()) {
    e["text"] = text->text();
    Rect ink = text->InkRect(renderer, node.screenRect, node.pixelsPerUnit);
    if (!ink.empty()) e["inkRect"] = RectJson(ink);
  }
  elements.push_back(std::move(e));
}

// Each sprite's part that is drawn: its box within the camera's viewport.
nlohmann::json Sprites(Vector2 screen) {
  nlohmann::json sprites = nlohmann::json::array();
  Camera* camera = Camera::main();
  if (!camera) return sprites;
  // A viewport may reach past the screen; only the part on it counts.
  Rect whole = Rect::Intersect(camera->pixelRect(), {0, 0, screen.x, screen.y});
  for (const WorldRenderer::Placed& p : WorldRenderer::Layout(screen)) {
    // The box around the turned picture.
    float turn = p.clockwiseDegrees * Mathf::kPi / 180;
    // Absolute values make the box right for any angle: a 100 x 20 picture turned by 90 degrees
    // has c = 0 and s = 1, so its half size is 10 x 50.
    float c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
    Vector2 half{(p.size.x * c + p.size.y * s) / 2, (p.size.x * s + p.size.y * c) / 2};
    Rect box{p.center.x - half.x, p.center.y - half.y, half.x * 2, half.y * 2};
    Rect drawn = Rect::Intersect(box, whole);
    // Layout tests a circle around the picture, which is larger than this box, so some sprites it
    // keeps still miss the view.
    if (drawn.empty()) continue;
    const GameObject& object = p.sprite->gameObject();
    sprites.push_back({{"name", object.name}, {"tag", object.tag}, {"rect", RectJson(drawn)}});
  }
  return sprites;
}
}  // namespace

nlohmann::json UIDump::Of(Engine& engine, Renderer& renderer) {
  Vector2 screen{static_cast<float>(engine.screenWidth()),
                 static_cast<float>(engine.screenHeight())};
  nlohmann::json elements = nlohmann::json::array();
  for (Canvas* canvas : Canvas::RootsInDrawOrder())
    WalkUITree(*canvas, [&](const UINode& node) {
      // The canvas's own object is the root of the walk and gets no element.
      if (node.object != &canvas->gameObject()) AddElement(node, renderer, elements);
    });
  return {{"scene", engine.activeScene()},
          {"size", {engine.screenWidth(), engine.screenHeight()}},
          {"elements", std::move(elements)},
          {"sprites", Sprites(screen)}};
}

bool UIDump::Write(const std::string& path, Engine& engine, Renderer& renderer) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << Of(engine, renderer).dump() << '\n';
  // Closing flushes the buffered text, so the check below also catches a write that fails only
  // then, as well as a file that never opened.
  out.close();
  if (!out) {
    Debug::LogError("Cannot write the UI dump " + path);
    return false;
  }
  return true;
}

}  // namespace floe
