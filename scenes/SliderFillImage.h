#pragma once
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace floe {

class Slider;

// Uncovers the image on its object from the left as far as a slider's value goes, so that a
// picture with a gradient keeps its colours in place (a stretched fill would squeeze them).
class SliderFillImage : public Component {
 public:
  Ref<Slider> slider;  // not owned

  void LateUpdate() override;
};

}  // namespace floe
