#pragma once
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIPointerHandler.h"

namespace floe {

// A scroll view: its own rectangle is the viewport, which clips what lies inside it; the
// content is moved by its anchored position, by a finger dragging anywhere in the view (also
// a drag that began on a button inside it) or by game code setting the position. A drag
// keeps the content covering the viewport along the scrolled axes.
class ScrollRect : public Component, public UIPointerHandler {
 public:
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;

  void OnDrag(const PointerEvent& event) override;
  // Moves the content back so that it covers the viewport (or starts at its top-left corner
  // when it is smaller than the viewport).
  void ClampContent();
};

}  // namespace floe
