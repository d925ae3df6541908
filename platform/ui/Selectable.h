#pragma once
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIPointerHandler.h"

namespace floe {

// A control that can be switched off: while not interactable it ignores touches and it and
// everything inside it are drawn in disabledColor (greyed). While pressed it is drawn in
// pressedColor.
class Selectable : public Component, public UIPointerHandler {
 public:
  bool interactable = true;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};

  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  bool isPressed() const { return pressed_; }
  // The colour the control's subtree is tinted with now.
  Color StateTint() const;

  bool AcceptsPointer() const override { return IsInteractable(); }
  void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
  void OnPointerUp(const PointerEvent&, bool) override { pressed_ = false; }
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace floe
