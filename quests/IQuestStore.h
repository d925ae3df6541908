#pragma once
// What the quests need of the progress store, which implements it (the store's folder builds
// on this one, so the quests reach it only through here): the quests of the player file,
// saving, paying rewards, and which rotation the saves take their quests from. The progress
// store sets itself in the engine's slot (EngineSlot<IQuestStore>) while it lives.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "quests/QuestRecordSource.h"
#include "quests/QuestSaving.h"

namespace floe {

// The quests of a player file: the array and its entries may be null; 0 is "never drawn".
struct SavedQuests {
  SavedQuestList quests;
  uint64_t assignedTime = 0;
};

class IQuestStore {
 public:
  virtual ~IQuestStore() = default;
  // The quests of the player file, read anew.
  virtual SavedQuests LoadQuests() = 0;
  // Writes the player file, the quests taken from the quest source.
  virtual void SaveProgress() = 0;
  virtual void AddFish(int32_t amount) = 0;
  virtual void AddGfish(int32_t amount) = 0;
};

}  // namespace floe
