#include "platform/ui/UIEventSystem.h"

#include <memory>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIPointerHandler.h"
#include "platform/ui/UITree.h"

namespace floe {
namespace {
// Canvas units a finger must travel on a button inside a scroll view before it scrolls.
constexpr float kScrollThreshold = 24;

UIPointerHandler* AsHandler(Component* component) {
  return dynamic_cast<UIPointerHandler*>(component);
}

ScrollRect* EnclosingScroll(const GameObject& object) {
  for (GameObject* o = object.parent(); o; o = o->parent())
    if (auto* scroll = o->GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
      return scroll;
  return nullptr;
}

bool HitsGraphic(const UINode& node, const UIGraphic& g, Vector2 screen) {
  return g.enabled() && g.raycastTarget && node.screenRect.Contains(screen) &&
         (!node.clip || node.clip->Contains(screen));
}
}  // namespace

void UIEventSystem::Install(InputState& input) {
  if (input.hasClaimHook()) return;
  auto system = std::make_shared<UIEventSystem>();
  input.SetClaimHook([system](InputState& in) { system->Process(in); });
}

std::optional<UIEventSystem::Hit> UIEventSystem::RaycastAt(Vector2 screen) {
  auto roots = Canvas::RootsInDrawOrder();
  for (auto c = roots.rbegin(); c != roots.rend(); ++c) {
    std::vector<UINode> nodes;
    WalkUITree(**c, [&nodes](const UINode& node) { nodes.push_back(node); });
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
      auto graphics = n->object->GetComponents<UIGraphic>();
      for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
        if (HitsGraphic(*n, **g, screen)) return Hit{*g, *c};
    }
  }
  return std::nullopt;
}

Component* UIEventSystem::HandlerFor(const UIGraphic& graphic) {
  for (GameObject* o = &graphic.gameObject(); o; o = o->parent())
    for (auto& component : o->components()) {
      UIPointerHandler* handler = AsHandler(component.get());
      if (handler && !component->IsDestroying() && component->isActiveAndEnabled() &&
          handler->AcceptsPointer())
        return component.get();
    }
  return nullptr;
}

UIEventSystem::Capture* UIEventSystem::Find(const InputState::RawTouch& raw) {
  for (auto& c : captures_)
    if (c.source == raw.source && c.id == raw.touch.fingerId) return &c;
  return nullptr;
}

void UIEventSystem::Process(InputState& input) {
  const auto& touches = input.allTouches();
  for (std::size_t i = 0; i < touches.size(); ++i) {
    const InputState::RawTouch raw = touches[i];
    if (raw.touch.phase == TouchPhase::Began) {
      if (!raw.claimed) Begin(input, i);
      continue;
    }
    Capture* capture = Find(raw);
    if (!capture) continue;
    if (raw.touch.phase == TouchPhase::Moved) Drag(*capture, raw.touch);
    if (raw.touch.phase == TouchPhase::Ended || raw.touch.phase == TouchPhase::Canceled) {
      End(*capture, raw.touch);
      std::erase_if(captures_, [&](const Capture& c) { return &c == capture; });
    }
  }
}

void UIEventSystem::Begin(InputState& input, std::size_t index) {
  const InputState::RawTouch raw = input.allTouches()[index];
  std::optional<Hit> hit = RaycastAt(raw.touch.position);
  if (!hit) return;
  input.Claim(index);
  Component* handler = HandlerFor(*hit->graphic);
  captures_.push_back({raw.source, raw.touch.fingerId, handler, hit->canvas, raw.touch.position,
                       raw.touch.position});
  if (handler) AsHandler(handler)->OnPointerDown({raw.touch.position, {}, hit->canvas});
}

void UIEventSystem::Drag(Capture& capture, const Touch& touch) {
  PointerEvent event{touch.position, touch.position - capture.last, capture.canvas.get()};
  capture.last = touch.position;
  Component* handler = capture.handler.get();
  if (!handler || !event.canvas) return;
  // A finger that travels on a button inside a scroll view scrolls it instead.
  if (!dynamic_cast<ScrollRect*>(handler)) {
    float travelled = Vector2::Distance(touch.position, capture.start);
    ScrollRect* scroll = EnclosingScroll(handler->gameObject());
    if (scroll && travelled > kScrollThreshold * event.canvas->scaleFactor()) {
      AsHandler(handler)->OnPointerUp(event, false);
      capture.handler = scroll;
      handler = scroll;
      event.delta = touch.position - capture.start;  // the content catches up with the finger
    }
  }
  AsHandler(handler)->OnDrag(event);
}

void UIEventSystem::End(Capture& capture, const Touch& touch) {
  Component* handler = capture.handler.get();
  if (!handler) return;
  bool over = false;
  if (touch.phase == TouchPhase::Ended) {
    std::optional<Hit> hit = RaycastAt(touch.position);
    over = hit && HandlerFor(*hit->graphic) == handler;
  }
  AsHandler(handler)->OnPointerUp(
      {touch.position, touch.position - capture.last, capture.canvas.get()}, over);
}

}  // namespace floe
