/*
 * Holds the fixed table of quest kinds and answers lookups from it. Find hands out pointers into
 * the table, and a Quest keeps such a pointer for its lifetime, so the table must stay constant.
 * RestoreQuests looks saved quests up by name: renaming an entry makes quests saved under the old
 * name get skipped, while a changed text or reward also reaches restored quests.
 */
#include "quests/QuestKinds.h"

namespace floe {
namespace {

using G = QuestKind::GoalKind;
constexpr int32_t kFish = 0;
constexpr int32_t kSnowflake = 1;
// Equal to kFish, which does no harm: MakeGoal reads collectibleID only for collect goals.
constexpr int32_t kNone = 0;

// The play-games kinds write "game" in the quest's text and "Game" in the goal's; the panel
// shows the quest's.
const std::vector<QuestKind> kKinds = {
    {"CollectFishQuestEasy", "Collect 25 fish", G::collect, "Collect 25 fish", 25, kFish, 100},
    {"CollectFishQuestMedium", "Collect 50 fish", G::collect, "Collect 50 fish", 50, kFish, 225},
    {"CollectFishQuestHard", "Collect 100 fish", G::collect, "Collect 100 fish", 100, kFish, 500},
    {"CollectSnowflakeQuestEasy", "Collect 3 snowflakes", G::collect, "Collect 3 snowflakes", 3,
     kSnowflake, 100},
    {"CollectSnowflakeQuestMedium", "Collect 7 snowflakes", G::collect, "Collect 7 snowflakes", 7,
     kSnowflake, 225},
    {"CollectSnowflakeQuestHard", "Collect 12 snowflakes", G::collect, "Collect 12 snowflakes", 12,
     kSnowflake, 500},
    {"DistanceQuestEasy", "Reach a distance of 60 blocks", G::distance,
     "Reach a distance of 60 blocks", 60, kNone, 100},
    {"DistanceQuestMedium", "Reach a distance of 150 blocks", G::distance,
     "Reach a distance of 150 blocks", 150, kNone, 275},
    {"DistanceQuestHard", "Reach a distance of 320 blocks", G::distance,
     "Reach a distance of 320 blocks", 320, kNone, 650},
    {"IceSnapQuestEasy", "Snap 40 ice blocks", G::iceSnap, "Snap 40 ice blocks", 40, kNone, 150},
    {"IceSnapQuestMedium", "Snap 100 ice blocks", G::iceSnap, "Snap 100 ice blocks", 100, kNone,
     350},
    {"IceSnapQuestHard", "Snap 180 ice blocks", G::iceSnap, "Snap 180 ice blocks", 180, kNone, 750},
    {"PlayGamesQuestEasy", "Play 1 game", G::gamePlayed, "Play 1 Game", 1, kNone, 100},
    {"PlayGamesQuestMedium", "Play 3 game", G::gamePlayed, "Play 3 Game", 3, kNone, 225},
    {"PlayGamesQuestHard", "Play 5 game", G::gamePlayed, "Play 5 Game", 5, kNone, 500},
    {"TotalDistanceQuestEasy", "Reach a total distance of 350 blocks", G::totalDistance,
     "Reach a total distance of 350 blocks", 350, kNone, 175},
    {"TotalDistanceQuestMedium", "Reach a total distance of 750 blocks", G::totalDistance,
     "Reach a total distance of 750 blocks", 750, kNone, 375},
    {"TotalDistanceQuestHard", "Reach a total distance of 1600 blocks", G::totalDistance,
     "Reach a total distance of 1600 blocks", 1600, kNone, 800},
};

}  // namespace

// The table is built during static initialisation, so static initialisers in other files must not
// call this.
const std::vector<QuestKind>& QuestKinds::All() {
  return kKinds;
}

// Linear scan with an exact, case-sensitive match: "CollectFishQuestEasy" gives the first entry,
// "collectfishquesteasy" gives null. Were two entries to share a name, the first would win.
const QuestKind* QuestKinds::Find(std::string_view name) {
  for (const QuestKind& kind : kKinds)
    if (kind.name == name) return &kind;
  return nullptr;
}

std::vector<std::string> QuestKinds::Names() {
  std::vector<std::string> names;
  // Copies the names, so the caller may reorder or change its list freely.
  for (const QuestKind& kind : kKinds) names.push_back(kind.name);
  return names;
}

}  // namespace floe
