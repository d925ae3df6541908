#pragma once
#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/input/Input.h"

namespace floe {

class Canvas;
class Component;
class UIGraphic;
class UIPointerHandler;

// Gives touches to the UI before the board sees them. A touch that begins on a raycast-target
// graphic of any canvas (topmost canvas first, then the last drawn graphic) is claimed: the
// board never sees it. The control that owns the graphic (the first pointer handler on it or
// above it that accepts touches) follows the touch until it ends. A drag that starts on a
// button inside a scroll view becomes a scroll.
class UIEventSystem {
 public:
  struct Hit {
    UIGraphic* graphic = nullptr;
    Canvas* canvas = nullptr;
  };
  // Puts the event system on this input, once.
  static void Install(InputState& input);
  // The topmost raycast-target graphic under a screen point.
  static std::optional<Hit> RaycastAt(Vector2 screen);
  // The control that answers a touch on `graphic`, or null.
  static Component* HandlerFor(const UIGraphic& graphic);

  void Process(InputState& input);

 private:
  struct Capture {
    InputState::Source source;
    int id;
    Ref<Component> handler;
    Ref<Canvas> canvas;
    Vector2 start, last;
  };
  void Begin(InputState& input, std::size_t index);
  void Drag(Capture& capture, const Touch& touch);
  void End(Capture& capture, const Touch& touch);
  Capture* Find(const InputState::RawTouch& raw);

  std::vector<Capture> captures_;
};

}  // namespace floe
