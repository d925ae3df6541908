#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace floe {

// A button: a touch that begins on it and ends over it, while it is interactable, calls the
// onClick handlers. Put it beside a raycast-target graphic (the button's image) so that it
// can be hit.
class Button : public Selectable {
 public:
  UIEvent<> onClick;

  // Presses the button from code, as a finger would (nothing happens when not interactable).
  void Click();
  void OnPointerUp(const PointerEvent& event, bool over) override;
};

}  // namespace floe
