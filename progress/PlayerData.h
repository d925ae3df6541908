#pragma once
// The player file's record: balances, lives, upgrades, consumables, characters and quests.

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "progress/QuestSaveTables.h"
#include "progress/SaveField.h"
#include "quests/QuestSaving.h"

namespace floe {

struct PlayerData {
  static constexpr const char* kClassName = "PlayerData";

  int32_t fish = 0;
  int32_t Gfish = 0;
  bool finishedTutorial = false;
  std::vector<int32_t> upgradesLevels;
  std::vector<int32_t> powerupUses;
  SavedQuestList activeQuests;
  uint64_t questsAssignedTime = 0;
  std::vector<bool> characters;
  int32_t specialCurrency = 0;
  uint64_t lifeAssignedTime = 0;
  int32_t lives = 0;

  // The record written when there is no player file yet.
  static PlayerData Default();

  // The saved members in file order: a new saved field is declared here and nowhere else.
  static constexpr auto Fields() {
    return std::tuple{
        SaveField{"fish", &PlayerData::fish},
        SaveField{"Gfish", &PlayerData::Gfish},
        SaveField{"finishedTutorial", &PlayerData::finishedTutorial},
        SaveField{"upgradesLevels", &PlayerData::upgradesLevels},
        SaveField{"powerupUses", &PlayerData::powerupUses},
        SaveField{"activeQuests", &PlayerData::activeQuests},
        SaveField{"questsAssignedTime", &PlayerData::questsAssignedTime},
        SaveField{"characters", &PlayerData::characters},
        SaveField{"specialCurrency", &PlayerData::specialCurrency},
        SaveField{"lifeAssignedTime", &PlayerData::lifeAssignedTime},
        SaveField{"lives", &PlayerData::lives},
    };
  }
};

}  // namespace floe
