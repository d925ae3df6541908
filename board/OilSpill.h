#pragma once
#include "platform/scene/Component.h"

namespace floe {

// A patch of oil that slows the character for a while when it walks into it.
class OilSpill : public Component {
 public:
  float speedDebuff = 0.5f;
  float time = 3;

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace floe
