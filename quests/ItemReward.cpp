/*
 * Builds a reward from fish, gFish and per-powerup amounts, and pays the two currency amounts into
 * the store found in the engine slot.
 */
#include "quests/ItemReward.h"

#include <cstddef>

#include "platform/log/Debug.h"
#include "platform/scene/EngineSlot.h"
#include "quests/IQuestStore.h"

namespace floe {

ItemReward::ItemReward(int32_t fish, int32_t gFish, Powerup powerup, int32_t amount)
    : Fish(fish), GFish(gFish) {
  AddPowerup(powerup, amount);
}

void ItemReward::AddPowerup(Powerup powerup, int32_t amount) {
  auto index = static_cast<size_t>(powerup);
  // With two entries and index 4 the array grows to five, the gap filled with zeros; the amount
  // then replaces any earlier one.
  if (Powerups.size() <= index) Powerups.resize(index + 1, 0);  // a saved array may be shorter
  Powerups[index] = amount;
}

void ItemReward::GiveReward() const {
  IQuestStore* store = EngineSlot<IQuestStore>::Get();
  if (!store) {
    Debug::LogError("No progress store to pay a quest reward into");
    return;
  }
  if (Fish != 0) store->AddFish(Fish);
  if (GFish != 0) store->AddGfish(GFish);
}

}  // namespace floe
