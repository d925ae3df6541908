#pragma once
#include "pickups/ICollectible.h"
#include "platform/scene/Component.h"

namespace floe {

// A candy (ID 1000), the special currency: collected silently, it adds `value` candy.
class Candy : public Component, public ICollectible {
 public:
  int value = 1;

  int ID() const override { return 1000; }
  void Collect() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace floe
