#include "scenes/SliderFillImage.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"

namespace floe {

void SliderFillImage::LateUpdate() {
  auto* image = gameObject().GetComponent<UIImage>();
  if (image && slider) image->fillAmount = slider->normalizedValue();
}

}  // namespace floe
