#pragma once
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIPointerHandler.h"

namespace floe {

// A surface that a finger drags sideways: the content follows the finger's horizontal travel
// without limits (the owner keeps it in place), and the drag's start and end are announced.
// A touch that never moves is not a drag. Put it beside a raycast-target graphic so that it
// can be hit.
class DragArea : public Component, public UIPointerHandler {
 public:
  Ref<RectTransform> content;
  UIEvent<> onBeginDrag;
  UIEvent<> onEndDrag;

  bool isDragging() const { return dragging_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event, bool over) override;
  void OnDisable() override;

 private:
  void End();
  bool dragging_ = false;
};

}  // namespace floe
