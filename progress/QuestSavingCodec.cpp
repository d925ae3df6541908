#include "progress/QuestSavingCodec.h"

#include "nrbf/NrbfClassBuilder.h"
#include "nrbf/NrbfError.h"
#include "nrbf/NrbfLayoutBuilder.h"
#include "nrbf/NrbfObjectBuilder.h"
#include "nrbf/NrbfRecordView.h"
#include "nrbf/NrbfTypeName.h"
#include "progress/SaveFormat.h"
#include "quests/CollectGoal.h"
#include "quests/DistanceGoal.h"
#include "quests/GamePlayedGoal.h"
#include "quests/IceSnapGoal.h"
#include "quests/PowerupGoal.h"
#include "quests/TotalDistanceGoal.h"

namespace floe {
namespace {

const std::string& Lib() {
  return SaveFormat::kLibrary;
}

std::string Prop(std::string_view name) {
  return SaveFormat::Property(name);
}

std::string Base(std::string_view member) {
  return SaveFormat::Inherited("Goal", member);
}

// The member names of the quest records, made once rather than at every read.
struct Names {
  std::string current = Base("currentAmount");
  std::string description = Base(Prop("Description"));
  std::string completed = Base(Prop("Completed"));
  std::string required = Base(Prop("RequiredAmount"));
  std::string collectibleId = Prop("CollectibleID");
  std::string powerupId = Prop("PowerupID");
  std::string fish = Prop("Fish");
  std::string gFish = Prop("GFish");
  std::string powerups = Prop("Powerups");
  std::string goals = Prop("Goals");
  std::string questName = Prop("QuestName");
  std::string questDescription = Prop("Description");
  std::string reward = Prop("Reward");
  std::string questCompleted = Prop("Completed");
};

const Names& Members() {
  static const Names names;
  return names;
}

// The member a goal kind declares itself, if any: CollectibleID or PowerupID.
const std::string* OwnMember(std::string_view className) {
  if (className == "CollectGoal") return &Members().collectibleId;
  if (className == "PowerupGoal") return &Members().powerupId;
  return nullptr;
}

const char* const kGoalClasses[] = {"CollectGoal",       "PowerupGoal",    "DistanceGoal",
                                    "TotalDistanceGoal", "GamePlayedGoal", "IceSnapGoal"};

bool IsGoalClass(std::string_view name) {
  for (const char* goal : kGoalClasses) {
    if (name == goal) return true;
  }
  return false;
}

std::unique_ptr<NrbfClassLayout> MakeGoalLayout(std::string_view className) {
  NrbfLayoutBuilder layout(className, Lib());
  if (const std::string* own = OwnMember(className)) layout.Int32(*own);
  return layout.Int32(Members().current)
      .String(Members().description)
      .Boolean(Members().completed)
      .Int32(Members().required)
      .Build();
}

const NrbfClassLayout& GoalLayout(std::string_view className) {
  static const std::vector<std::unique_ptr<NrbfClassLayout>> layouts = [] {
    std::vector<std::unique_ptr<NrbfClassLayout>> all;
    for (const char* goal : kGoalClasses) all.push_back(MakeGoalLayout(goal));
    return all;
  }();
  for (const auto& layout : layouts) {
    if (layout->name == className) return *layout;
  }
  throw NrbfError("no save layout for the goal class " + std::string(className));
}

const NrbfListLayout& GoalListLayout() {
  static const NrbfListLayout list = MakeNrbfListLayout("Goal", Lib());
  return list;
}

const NrbfClassLayout& RewardLayout() {
  static const std::unique_ptr<NrbfClassLayout> layout = NrbfLayoutBuilder("ItemReward", Lib())
                                                             .Int32(Members().fish)
                                                             .Int32(Members().gFish)
                                                             .Int32Array(Members().powerups)
                                                             .Build();
  return *layout;
}

const NrbfClassLayout& QuestLayout() {
  static const std::unique_ptr<NrbfClassLayout> layout =
      NrbfLayoutBuilder("QuestSaving", Lib())
          .Member(Members().goals, NrbfMemberType::SystemClass(GoalListLayout().layout->name))
          .String(Members().questName)
          .String(Members().questDescription)
          .Member(Members().reward, NrbfMemberType::Class("ItemReward", Lib()))
          .Boolean(Members().questCompleted)
          .Build();
  return *layout;
}

std::shared_ptr<Goal> MakeGoal(std::string_view className, int32_t id, bool completed,
                               int32_t current, int32_t required) {
  if (className == "CollectGoal")
    return std::make_shared<CollectGoal>(id, "", completed, current, required);
  if (className == "PowerupGoal")
    return std::make_shared<PowerupGoal>(id, "", completed, current, required);
  if (className == "DistanceGoal")
    return std::make_shared<DistanceGoal>("", completed, current, required);
  if (className == "TotalDistanceGoal")
    return std::make_shared<TotalDistanceGoal>("", completed, current, required);
  if (className == "GamePlayedGoal")
    return std::make_shared<GamePlayedGoal>("", completed, current, required);
  if (className == "IceSnapGoal")
    return std::make_shared<IceSnapGoal>("", completed, current, required);
  return nullptr;
}

}  // namespace

NrbfValue QuestSavingCodec::AddGoal(NrbfGraph& graph, const std::shared_ptr<Goal>& goal) {
  if (!goal) return NrbfNull{};
  NrbfObjectBuilder record(graph, GoalLayout(goal->ClassName()));
  if (auto* collect = dynamic_cast<const CollectGoal*>(goal.get())) {
    record.Int32(collect->CollectibleID);
  } else if (auto* powerup = dynamic_cast<const PowerupGoal*>(goal.get())) {
    record.Int32(powerup->PowerupID);
  }
  return record.Int32(goal->CurrentAmount())
      .String(goal->Description)
      .Boolean(goal->Completed)
      .Int32(goal->RequiredAmount)
      .Build();
}

std::shared_ptr<Goal> QuestSavingCodec::ReadGoal(const NrbfGraph& graph, const NrbfValue& value) {
  if (std::holds_alternative<NrbfNull>(value)) return nullptr;
  std::string_view className = NrbfRecordView::ClassNameOf(graph, value);
  if (!IsGoalClass(className)) {
    throw NrbfError("expected a goal record, found " +
                    (className.empty() ? std::string("something else") : "a " + std::string(className)));
  }
  const std::string* own = OwnMember(className);
  NrbfRecordView record(graph, value, className);
  const Names& m = Members();
  int32_t id = own ? record.Int32(*own) : 0;
  int32_t current = record.Int32(m.current);
  std::optional<std::string> description = record.String(m.description);
  bool completed = record.Boolean(m.completed);
  int32_t required = record.Int32(m.required);
  std::shared_ptr<Goal> goal = MakeGoal(className, id, completed, current, required);
  goal->Description = std::move(description);
  return goal;
}

NrbfValue QuestSavingCodec::AddReward(NrbfGraph& graph, const std::shared_ptr<ItemReward>& reward) {
  if (!reward) return NrbfNull{};
  return NrbfObjectBuilder(graph, RewardLayout())
      .Int32(reward->Fish)
      .Int32(reward->GFish)
      .Int32Array(reward->Powerups)
      .Build();
}

std::shared_ptr<ItemReward> QuestSavingCodec::ReadReward(const NrbfGraph& graph,
                                                         const NrbfValue& value) {
  if (std::holds_alternative<NrbfNull>(value)) return nullptr;
  NrbfRecordView record(graph, value, "ItemReward");
  auto reward = std::make_shared<ItemReward>();
  reward->Fish = record.Int32(Members().fish);
  reward->GFish = record.Int32(Members().gFish);
  reward->Powerups = record.Int32Array(Members().powerups);
  return reward;
}

NrbfValue QuestSavingCodec::Add(NrbfGraph& graph, const std::shared_ptr<QuestSaving>& quest) {
  if (!quest) return NrbfNull{};
  std::vector<NrbfValue> goals;
  goals.reserve(quest->Goals.size());
  for (const auto& goal : quest->Goals) goals.push_back(AddGoal(graph, goal));
  const NrbfListLayout& list = GoalListLayout();
  NrbfRef goalList = AddNrbfList(graph, *list.layout, list.elementType, goals);
  return NrbfObjectBuilder(graph, QuestLayout())
      .Value(goalList)
      .String(quest->QuestName)
      .String(quest->Description)
      .Value(AddReward(graph, quest->Reward))
      .Boolean(quest->Completed)
      .Build();
}

std::shared_ptr<QuestSaving> QuestSavingCodec::Read(const NrbfGraph& graph,
                                                    const NrbfValue& value) {
  if (std::holds_alternative<NrbfNull>(value)) return nullptr;
  NrbfRecordView record(graph, value, "QuestSaving");
  auto quest = std::make_shared<QuestSaving>();
  const Names& m = Members();
  std::span<const NrbfValue> goals = record.ListEntries(m.goals);
  quest->Goals.reserve(goals.size());
  for (const auto& goal : goals) quest->Goals.push_back(ReadGoal(graph, goal));
  quest->QuestName = record.String(m.questName);
  quest->Description = record.String(m.questDescription);
  quest->Reward = ReadReward(graph, record.Value(m.reward));
  quest->Completed = record.Boolean(m.questCompleted);
  return quest;
}

}  // namespace floe
