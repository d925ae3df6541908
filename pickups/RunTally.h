#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineSystem.h"

namespace floe {

class ICollectible;
class IPowerup;
class IConsumable;

// Counts what a run collects and spends, from the event bus: snowflakes, candy, stars, powerups
// picked up and consumables used. The counts are kept by the engine, so that the summary of a
// run can read them after the run's objects are gone; the component resets them when its run
// starts.
class RunTally : public Component {
 public:
  struct Counts : EngineSystem {
    int snowflakes = 0;
    int candy = 0;
    int stars = 0;
    int powerups = 0;
    int consumablesUsed = 0;
  };
  // The running engine's counts.
  static Counts& Totals() { return Engine::Current().System<Counts>(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  void ItemCollected(ICollectible& collectible);
  void PowerupCollected(IPowerup& powerup);
  void ConsumableUsed(IConsumable& consumable);
};

}  // namespace floe
