#pragma once
#include "platform/core/Math.h"

namespace floe {

class Canvas;

// A touch as a UI control sees it: screen pixels and the canvas it landed on.
struct PointerEvent {
  Vector2 position;  // screen pixels
  Vector2 delta;     // screen pixels moved since the last event
  Canvas* canvas = nullptr;
};

// Implemented by controls that answer touches. The event system gives a control the touches
// that begin on it (or on a graphic inside it) and follows each one to its end.
class UIPointerHandler {
 public:
  virtual ~UIPointerHandler() = default;
  // Whether the control takes touches now (a disabled button does not).
  virtual bool AcceptsPointer() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  // `over`: the touch ended over the control it began on (false for a cancelled touch).
  virtual void OnPointerUp(const PointerEvent&, bool over) { (void)over; }
};

}  // namespace floe
