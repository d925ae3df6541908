#include "platform/ui/Button.h"

namespace floe {

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerUp(const PointerEvent& event, bool over) {
  bool wasPressed = isPressed();
  Selectable::OnPointerUp(event, over);
  if (wasPressed && over) Click();
}

}  // namespace floe
