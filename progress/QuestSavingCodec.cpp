#include "progress/QuestSavingCodec.h"

#include "nrbf/NrbfClassBuilder.h"
#include "nrbf/NrbfError.h"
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

// The member a goal kind declares itself, if any: CollectibleID or PowerupID.
const char* OwnMember(std::string_view className) {
  if (className == "CollectGoal") return "CollectibleID";
  if (className == "PowerupGoal") return "PowerupID";
  return nullptr;
}

bool IsGoalClass(const std::string& name) {
  return name == "CollectGoal" || name == "PowerupGoal" || name == "DistanceGoal" ||
         name == "TotalDistanceGoal" || name == "GamePlayedGoal" || name == "IceSnapGoal";
}

std::shared_ptr<Goal> MakeGoal(const std::string& className, int32_t id, std::string description,
                               bool completed, int32_t current, int32_t required) {
  auto d = std::move(description);
  if (className == "CollectGoal")
    return std::make_shared<CollectGoal>(id, d, completed, current, required);
  if (className == "PowerupGoal")
    return std::make_shared<PowerupGoal>(id, d, completed, current, required);
  if (className == "DistanceGoal")
    return std::make_shared<DistanceGoal>(d, completed, current, required);
  if (className == "TotalDistanceGoal")
    return std::make_shared<TotalDistanceGoal>(d, completed, current, required);
  if (className == "GamePlayedGoal")
    return std::make_shared<GamePlayedGoal>(d, completed, current, required);
  if (className == "IceSnapGoal")
    return std::make_shared<IceSnapGoal>(d, completed, current, required);
  return nullptr;
}

}  // namespace

NrbfValue QuestSavingCodec::AddGoal(NrbfGraph& graph, const std::shared_ptr<Goal>& goal) {
  if (!goal) return NrbfNull{};
  NrbfClassBuilder record(graph, goal->ClassName(), Lib());
  if (auto* collect = dynamic_cast<const CollectGoal*>(goal.get())) {
    record.Int32(Prop("CollectibleID"), collect->CollectibleID);
  } else if (auto* powerup = dynamic_cast<const PowerupGoal*>(goal.get())) {
    record.Int32(Prop("PowerupID"), powerup->PowerupID);
  }
  return record.Int32(Base("currentAmount"), goal->CurrentAmount())
      .String(Base(Prop("Description")), goal->Description)
      .Boolean(Base(Prop("Completed")), goal->Completed)
      .Int32(Base(Prop("RequiredAmount")), goal->RequiredAmount)
      .Build();
}

std::shared_ptr<Goal> QuestSavingCodec::ReadGoal(const NrbfGraph& graph, const NrbfValue& value) {
  if (std::holds_alternative<NrbfNull>(value)) return nullptr;
  std::string className = NrbfRecordView::ClassNameOf(graph, value);
  if (!IsGoalClass(className)) {
    throw NrbfError("expected a goal record, found " +
                    (className.empty() ? std::string("something else") : "a " + className));
  }
  const char* own = OwnMember(className);
  NrbfRecordView record(graph, value, className);
  return MakeGoal(className, own ? record.Int32(Prop(own)) : 0,
                  record.String(Base(Prop("Description"))), record.Boolean(Base(Prop("Completed"))),
                  record.Int32(Base("currentAmount")), record.Int32(Base(Prop("RequiredAmount"))));
}

NrbfValue QuestSavingCodec::AddReward(NrbfGraph& graph, const std::shared_ptr<ItemReward>& reward) {
  if (!reward) return NrbfNull{};
  return NrbfClassBuilder(graph, "ItemReward", Lib())
      .Int32(Prop("Fish"), reward->Fish)
      .Int32(Prop("GFish"), reward->GFish)
      .Int32Array(Prop("Powerups"), reward->Powerups)
      .Build();
}

std::shared_ptr<ItemReward> QuestSavingCodec::ReadReward(const NrbfGraph& graph,
                                                         const NrbfValue& value) {
  if (std::holds_alternative<NrbfNull>(value)) return nullptr;
  NrbfRecordView record(graph, value, "ItemReward");
  auto reward = std::make_shared<ItemReward>();
  reward->Fish = record.Int32(Prop("Fish"));
  reward->GFish = record.Int32(Prop("GFish"));
  reward->Powerups = record.Int32Array(Prop("Powerups"));
  return reward;
}

NrbfValue QuestSavingCodec::Add(NrbfGraph& graph, const std::shared_ptr<QuestSaving>& quest) {
  if (!quest) return NrbfNull{};
  std::vector<NrbfValue> goals;
  for (const auto& goal : quest->Goals) goals.push_back(AddGoal(graph, goal));
  NrbfRef list = AddNrbfList(graph, "Goal", Lib(), goals);
  return NrbfClassBuilder(graph, "QuestSaving", Lib())
      .Object(Prop("Goals"), NrbfMemberType::SystemClass(NrbfListClassName("Goal", Lib())), list)
      .String(Prop("QuestName"), quest->QuestName)
      .String(Prop("Description"), quest->Description)
      .Object(Prop("Reward"), NrbfMemberType::Class("ItemReward", Lib()),
              AddReward(graph, quest->Reward))
      .Boolean(Prop("Completed"), quest->Completed)
      .Build();
}

std::shared_ptr<QuestSaving> QuestSavingCodec::Read(const NrbfGraph& graph,
                                                    const NrbfValue& value) {
  if (std::holds_alternative<NrbfNull>(value)) return nullptr;
  NrbfRecordView record(graph, value, "QuestSaving");
  auto quest = std::make_shared<QuestSaving>();
  for (const auto& goal : record.ListEntries(Prop("Goals"))) {
    quest->Goals.push_back(ReadGoal(graph, goal));
  }
  quest->QuestName = record.String(Prop("QuestName"));
  quest->Description = record.String(Prop("Description"));
  quest->Reward = ReadReward(graph, record.Value(Prop("Reward")));
  quest->Completed = record.Boolean(Prop("Completed"));
  return quest;
}

}  // namespace floe
