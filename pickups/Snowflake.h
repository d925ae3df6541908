#pragma once
#include <memory>

#include "pickups/ICollectible.h"
#include "platform/audio/Audio.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace floe {

class Temperature;

// A snowflake (ID 1): collected by the character, it lowers the run's temperature by
// `temperatureAmount` and the player's snowflake upgrade level, never below the minimum.
class Snowflake : public Component, public ICollectible {
 public:
  int temperatureAmount = 10;
  Ref<Temperature> temperature;  // the run's, on "InGame"
  std::shared_ptr<AudioClip> collectClip;

  int ID() const override { return 1; }
  void Collect() override;
  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  // The temperature after a snowflake: `current` lowered by the amount and the upgrade level,
  // at least `minimum`. Worked out in 64 bits, so a level from an edited save file cannot wrap
  // round; a negative level counts as 0 (a snowflake never warms).
  static int Lowered(int current, int amount, int upgradeLevel, int minimum);
};

}  // namespace floe
