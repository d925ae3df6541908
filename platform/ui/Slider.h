#pragma once
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace floe {

// A horizontal slider, left to right: a touch on it sets the value from where it lands and
// follows the finger. The fill rectangle is stretched from the left to the value and the
// handle placed at it (both children laid out in the slider's rectangle).
class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  // Sets the value (clamped, rounded for whole numbers); calls onValueChanged when it changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value as a fraction of the range.
  float normalizedValue() const;

  void Awake() override { UpdateVisuals(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  float Constrain(float v) const;
  void SetFromPointer(const PointerEvent& event);
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace floe
