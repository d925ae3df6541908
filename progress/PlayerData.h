#pragma once
// The player file's record: balances, lives, upgrades, consumables, characters and quests.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "quests/QuestSaving.h"

namespace floe {

struct PlayerData {
  int32_t fish = 0;
  int32_t Gfish = 0;
  bool finishedTutorial = false;
  std::vector<int32_t> upgradesLevels;
  std::vector<int32_t> powerupUses;
  // The array itself may be absent (null), and so may each entry.
  std::optional<std::vector<std::shared_ptr<QuestSaving>>> activeQuests;
  uint64_t questsAssignedTime = 0;
  std::vector<bool> characters;
  int32_t specialCurrency = 0;
  uint64_t lifeAssignedTime = 0;
  int32_t lives = 0;

  // The record written when there is no player file yet.
  static PlayerData Default();
};

}  // namespace floe
