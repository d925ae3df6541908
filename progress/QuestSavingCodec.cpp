/*
 * Converts quests, with their goals and reward, between the shared objects of the game and records
 * in an NrbfGraph. Writing goes from the leaves up: goals are added first, then the list that
 * holds them, then the quest that refers to the list. Reading starts at the quest array and
 * descends through the same levels, building new objects. Values are written by position, so the
 * builder calls must follow the layout's member order, while reading looks members up by name. A
 * null pointer becomes a null value and comes back as a null pointer.
 */
#include "progress/QuestSavingCodec.h"

#include "nrbf/NrbfClassBuilder.h"
#include "nrbf/NrbfError.h"
#include "nrbf/NrbfObjectBuilder.h"
#include "nrbf/NrbfRecordView.h"
#include "nrbf/NrbfTypeName.h"
#include "progress/SaveFormat.h"
#include "progress/SaveLayouts.h"
#include "quests/CollectGoal.h"
#include "quests/DistanceGoal.h"
#include "quests/GamePlayedGoal.h"
#include "quests/IceSnapGoal.h"
#include "quests/PowerupGoal.h"
#include "quests/TotalDistanceGoal.h"

namespace floe {
namespace {

// Picks the class by exact name. The id reaches only the two counting kinds and is dropped for the
// other four. The empty text is a placeholder that MakeGoal replaces.
std::shared_ptr<Goal> MakeKind(std::string_view className, int32_t id, bool completed,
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
  // An unknown name yields null, which MakeGoal passes on to its caller.
  return nullptr;
}

}  // namespace

// Current and required amounts are both int32_t, so swapping them would compile unnoticed; here
// completed and current come before required, unlike the file order, where current comes first.
std::shared_ptr<Goal> QuestSavingCodec::MakeGoal(std::string_view className, int32_t id,
                                                 std::optional<std::string> description,
                                                 bool completed, int32_t current,
                                                 int32_t required) {
  std::shared_ptr<Goal> goal = MakeKind(className, id, completed, current, required);
  // The optional is assigned whole, so an absent description stays distinct from an empty one.
  if (goal) goal->Description = std::move(description);
  return goal;
}

NrbfValue QuestSavingCodec::AddGoal(NrbfGraph& graph, const std::shared_ptr<Goal>& goal) {
  if (!goal) return NrbfNull{};
  NrbfObjectBuilder record(graph, SaveLayouts::Goal(goal->ClassName()));
  // A counting goal's own ID has to precede the inherited members, as its layout has it; the other
  // kinds begin directly with the current amount. The casts also accept classes derived from these
  // two.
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
  // The name is checked before any member is read, so a record of another class is reported by
  // name, for example "found a QuestSaving".
  if (!SaveLayouts::IsGoalClass(className)) {
    throw NrbfError("expected a goal record, found " + (className.empty()
                                                            ? std::string("something else")
                                                            : "a " + std::string(className)));
  }
  const std::string* own = SaveLayouts::OwnGoalMember(className);
  NrbfRecordView record(graph, value, className);
  const SaveLayouts::Names& m = SaveLayouts::Members();
  // Kinds without a member of their own have no ID to look up; the 0 is then ignored by MakeKind.
  int32_t id = own ? record.Int32(*own) : 0;
  int32_t current = record.Int32(m.current);
  std::optional<std::string> description = record.String(m.description);
  bool completed = record.Boolean(m.completed);
  int32_t required = record.Int32(m.required);
  return MakeGoal(className, id, std::move(description), completed, current, required);
}

NrbfValue QuestSavingCodec::AddReward(NrbfGraph& graph, const std::shared_ptr<ItemReward>& reward) {
  if (!reward) return NrbfNull{};
  return NrbfObjectBuilder(graph, SaveLayouts::Reward())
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
  const SaveLayouts::Names& m = SaveLayouts::Members();
  reward->Fish = record.Int32(m.fish);
  reward->GFish = record.Int32(m.gFish);
  reward->Powerups = record.Int32Array(m.powerups);
  return reward;
}

NrbfValue QuestSavingCodec::Add(NrbfGraph& graph, const std::shared_ptr<QuestSaving>& quest) {
  if (!quest) return NrbfNull{};
  std::vector<NrbfValue> goals;
  goals.reserve(quest->Goals.size());
  // A null goal still takes a slot, so three goals with the middle one null give three values and
  // the others keep their positions.
  for (const auto& goal : quest->Goals) goals.push_back(AddGoal(graph, goal));
  const NrbfListLayout& list = SaveLayouts::GoalList();
  NrbfRef goalList = AddNrbfList(graph, *list.layout, list.elementType, goals);
  return NrbfObjectBuilder(graph, SaveLayouts::Quest())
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
  const SaveLayouts::Names& m = SaveLayouts::Members();
  std::span<const NrbfValue> goals = record.ListEntries(m.goals);
  quest->Goals.reserve(goals.size());
  for (const auto& goal : goals) quest->Goals.push_back(ReadGoal(graph, goal));
  quest->QuestName = record.String(m.questName);
  quest->Description = record.String(m.questDescription);
  quest->Reward = ReadReward(graph, record.Value(m.reward));
  quest->Completed = record.Boolean(m.questCompleted);
  return quest;
}

// No list and an empty list are saved differently: the first as a null, the second as an array of
// length 0. ReadList keeps the same distinction.
NrbfValue QuestSavingCodec::AddList(NrbfGraph& graph, const SavedQuestList& quests) {
  if (!quests) return NrbfNull{};
  std::vector<NrbfValue> values;
  values.reserve(quests->size());
  for (const auto& quest : *quests) values.push_back(Add(graph, quest));
  return graph.AddArray(SaveLayouts::QuestElement(), values);
}

SavedQuestList QuestSavingCodec::ReadList(const NrbfRecordView& record, std::string_view member) {
  if (record.IsNull(member)) return std::nullopt;
  std::span<const NrbfValue> entries = record.Array(member);
  std::vector<std::shared_ptr<QuestSaving>> quests;
  quests.reserve(entries.size());
  for (const auto& entry : entries) quests.push_back(Read(record.Graph(), entry));
  return quests;
}

// Built once on the first call and kept until the program ends, so callers may hold the reference.
const NrbfMemberType& QuestSavingCodec::ListType() {
  static const NrbfMemberType type = NrbfMemberType::Class("QuestSaving[]", SaveFormat::kLibrary);
  return type;
}

}  // namespace floe
