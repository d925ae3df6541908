#pragma once
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace floe {

class Animator;
class Temperature;

// Feeds an animated thermometer: its animation hears of the temperature only in steps of more
// than five degrees.
class TermometherAnimation : public Component {
 public:
  Ref<Animator> animator;
  Ref<Temperature> temperature;
  int levelTemperature = 0;
  int lastTemperature = 0;

  void Start() override;
  void Update() override;
};

}  // namespace floe
