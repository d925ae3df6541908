#pragma once
// The saved members of the quest records the player file holds (their classes live with the
// quests, which know nothing of files): the quest, its reward and its goals, each in file order.
// A goal is saved as one of six classes, each its own members first, then those of `Goal`.

#include <memory>
#include <tuple>

#include "progress/SaveField.h"
#include "quests/CollectGoal.h"
#include "quests/DistanceGoal.h"
#include "quests/GamePlayedGoal.h"
#include "quests/IceSnapGoal.h"
#include "quests/PowerupGoal.h"
#include "quests/QuestSaving.h"
#include "quests/TotalDistanceGoal.h"

namespace floe {

template <>
struct SaveTable<ItemReward> {
  static constexpr const char* kClassName = "ItemReward";
  static constexpr auto Fields() {
    return std::tuple{
        SaveProperty("Fish", &ItemReward::Fish),
        SaveProperty("GFish", &ItemReward::GFish),
        SaveProperty("Powerups", &ItemReward::Powerups),
    };
  }
};

template <>
struct SaveTable<Goal> {
  static constexpr const char* kClassName = "Goal";
  using Kinds = std::tuple<CollectGoal, PowerupGoal, DistanceGoal, TotalDistanceGoal,
                           GamePlayedGoal, IceSnapGoal>;
  // The members every goal class inherits, named "Goal+..." in the file.
  static constexpr auto Inherited() {
    return SaveInherited("Goal", std::tuple{
                                     SaveField{"currentAmount", &Goal::currentAmount},
                                     SaveProperty("Description", &Goal::Description),
                                     SaveProperty("Completed", &Goal::Completed),
                                     SaveProperty("RequiredAmount", &Goal::RequiredAmount),
                                 });
  }
};

// A goal class with no members of its own.
template <class Kind, const char* Name>
struct GoalSaveTable {
  static constexpr const char* kClassName = Name;
  static std::shared_ptr<Kind> Make() { return std::make_shared<Kind>("", false, 0, 0); }
  static constexpr auto Fields() { return SaveTable<Goal>::Inherited(); }
};

inline constexpr char kDistanceGoal[] = "DistanceGoal";
inline constexpr char kTotalDistanceGoal[] = "TotalDistanceGoal";
inline constexpr char kGamePlayedGoal[] = "GamePlayedGoal";
inline constexpr char kIceSnapGoal[] = "IceSnapGoal";

template <>
struct SaveTable<DistanceGoal> : GoalSaveTable<DistanceGoal, kDistanceGoal> {};
template <>
struct SaveTable<TotalDistanceGoal> : GoalSaveTable<TotalDistanceGoal, kTotalDistanceGoal> {};
template <>
struct SaveTable<GamePlayedGoal> : GoalSaveTable<GamePlayedGoal, kGamePlayedGoal> {};
template <>
struct SaveTable<IceSnapGoal> : GoalSaveTable<IceSnapGoal, kIceSnapGoal> {};

// A goal class whose own member is the ID of what it counts, saved before the inherited ones.
template <class Kind, const char* Name, const char* IdName, int32_t Kind::*Id>
struct CountingGoalSaveTable {
  static constexpr const char* kClassName = Name;
  static std::shared_ptr<Kind> Make() { return std::make_shared<Kind>(0, "", false, 0, 0); }
  static constexpr auto Fields() {
    return std::tuple_cat(std::tuple{SaveProperty(IdName, Id)}, SaveTable<Goal>::Inherited());
  }
};

inline constexpr char kCollectGoal[] = "CollectGoal";
inline constexpr char kCollectibleID[] = "CollectibleID";
inline constexpr char kPowerupGoal[] = "PowerupGoal";
inline constexpr char kPowerupID[] = "PowerupID";

template <>
struct SaveTable<CollectGoal> : CountingGoalSaveTable<CollectGoal, kCollectGoal, kCollectibleID,
                                                      &CollectGoal::CollectibleID> {};
template <>
struct SaveTable<PowerupGoal>
    : CountingGoalSaveTable<PowerupGoal, kPowerupGoal, kPowerupID, &PowerupGoal::PowerupID> {};

template <>
struct SaveTable<QuestSaving> {
  static constexpr const char* kClassName = "QuestSaving";
  static constexpr auto Fields() {
    return std::tuple{
        SaveProperty("Goals", &QuestSaving::Goals),
        SaveProperty("QuestName", &QuestSaving::QuestName),
        SaveProperty("Description", &QuestSaving::Description),
        SaveProperty("Reward", &QuestSaving::Reward),
        SaveProperty("Completed", &QuestSaving::Completed),
    };
  }
};

}  // namespace floe
