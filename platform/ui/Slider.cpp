#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace floe {

float Slider::Constrain(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Constrain(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  float before = value_;
  SetValueWithoutNotify(v);
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin = {0, fill->anchorMin.y};
    fill->anchorMax = {t, fill->anchorMax.y};
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin = {t, handle->anchorMin.y};
    handle->anchorMax = {t, handle->anchorMax.y};
  }
}

void Slider::SetFromPointer(const PointerEvent& event) {
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (!rect || !event.canvas) return;
  Rect r = rect->canvasRect();
  if (r.width <= 0) return;
  float t = Mathf::Clamp01((event.canvas->ScreenToCanvas(event.position).x - r.x) / r.width);
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  SetFromPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  SetFromPointer(event);
}

}  // namespace floe
