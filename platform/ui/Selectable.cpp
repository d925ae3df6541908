#include "platform/ui/Selectable.h"

namespace floe {

Color Selectable::StateTint() const {
  if (!interactable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

}  // namespace floe
