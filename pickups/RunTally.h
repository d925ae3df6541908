#pragma once
#include "platform/scene/Component.h"

namespace floe {

class ICollectible;
class IPowerup;
class IConsumable;

// Counts what a run collects and spends, from the event bus: snowflakes, candy, stars, powerups
// picked up and consumables used. Class-wide so that the summary of a run can read them after
// the run's objects are gone; the component resets them when its run starts.
class RunTally : public Component {
 public:
  static inline int snowflakes = 0;
  static inline int candy = 0;
  static inline int stars = 0;
  static inline int powerups = 0;
  static inline int consumablesUsed = 0;

  void Awake() override;
  void OnDestroy() override;

 private:
  void ItemCollected(ICollectible& collectible);
  void PowerupCollected(IPowerup& powerup);
  void ConsumableUsed(IConsumable& consumable);
};

}  // namespace floe
