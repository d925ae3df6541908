#include "platform/ui/DragArea.h"

#include "platform/ui/Canvas.h"

namespace floe {

void DragArea::OnPointerDown(const PointerEvent&) {
  End();  // a second finger starts over
}

void DragArea::OnDrag(const PointerEvent& event) {
  if (!event.canvas || event.delta.x == 0) return;
  if (!dragging_) {
    dragging_ = true;
    onBeginDrag.Invoke();
  }
  if (RectTransform* moved = content.get())
    moved->anchoredPosition.x += event.delta.x / event.canvas->scaleFactor();
}

void DragArea::OnPointerUp(const PointerEvent&, bool) {
  End();
}

void DragArea::OnDisable() {
  End();
}

void DragArea::End() {
  if (!dragging_) return;
  dragging_ = false;
  onEndDrag.Invoke();
}

}  // namespace floe
