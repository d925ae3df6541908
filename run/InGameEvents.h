#pragma once
#include "platform/scene/Component.h"
#include "run/Event.h"

namespace floe {

class ICollectible;
class IPowerup;
class IConsumable;
class IPlayer;
class Powerup;

using CollectibleEventHandler = void(ICollectible& collectible);
using PowerupEventHandler = void(Powerup& powerup);
using GameOverHandler = void(IPlayer& player);
using IceBlockSnappedHandler = void();
using PowerupCollectedEventHandler = void(IPowerup& powerup);
using ConsumableUsedEventHander = void(IConsumable& consumable);

// The game's event bus. Its state is class-wide: the lists exist before any scene and outlive
// scene loads. A scene may hold the component, but the component carries nothing of its own.
// Listeners that are scene components unsubscribe the very handler they subscribed when they
// are destroyed: a raise does not ask whether a target still exists.
class InGameEvents : public Component {
 public:
  static inline Event<CollectibleEventHandler> OnItemCollected;
  static inline Event<PowerupEventHandler> OnPowerupUsed;
  static inline Event<GameOverHandler> OnGameOver;
  static inline Event<IceBlockSnappedHandler> OnIceBlockSnap;
  static inline Event<PowerupCollectedEventHandler> OnPowerupCollected;
  static inline Event<ConsumableUsedEventHander> OnConsumableUsed;

  static void ItemCollected(ICollectible& collectible) { OnItemCollected.Raise(collectible); }
  static void PowerupUsed(Powerup& powerup) { OnPowerupUsed.Raise(powerup); }
  static void GameOver(IPlayer& player) { OnGameOver.Raise(player); }
  static void IceBlockSnapped() { OnIceBlockSnap.Raise(); }
  static void PowerupCollected(IPowerup& powerup) { OnPowerupCollected.Raise(powerup); }
  static void ConsumableUsed(IConsumable& consumable) { OnConsumableUsed.Raise(consumable); }

  // Every list emptied: for a process that starts the game anew after the engine of the last
  // start is gone (the bot's runs), which would otherwise still feed that start's quest goals,
  // since goals never unsubscribe.
  static void ClearSubscriptions() {
    OnItemCollected.Clear();
    OnPowerupUsed.Clear();
    OnGameOver.Clear();
    OnIceBlockSnap.Clear();
    OnPowerupCollected.Clear();
    OnConsumableUsed.Clear();
  }
};

}  // namespace floe
