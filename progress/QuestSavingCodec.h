#pragma once
// Maps saved quests, their goals and rewards to and from the object graph of a save file.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "nrbf/NrbfGraph.h"
#include "nrbf/NrbfRecordView.h"
#include "quests/QuestSaving.h"

namespace floe {

class QuestSavingCodec {
 public:
  // A null quest becomes a null value and back.
  static NrbfValue Add(NrbfGraph& graph, const std::shared_ptr<QuestSaving>& quest);
  static std::shared_ptr<QuestSaving> Read(const NrbfGraph& graph, const NrbfValue& value);
  // The quest array of a player record: null stays null, and so does each null entry.
  static NrbfValue AddList(NrbfGraph& graph, const SavedQuestList& quests);
  static SavedQuestList ReadList(const NrbfRecordView& record, std::string_view member);
  // The member type the player record declares for its quest array.
  static const NrbfMemberType& ListType();

  // A goal of one of the six saved classes; nothing for any other class name.
  static std::shared_ptr<Goal> MakeGoal(std::string_view className, int32_t id,
                                        std::optional<std::string> description, bool completed,
                                        int32_t current, int32_t required);

 private:
  static NrbfValue AddGoal(NrbfGraph& graph, const std::shared_ptr<Goal>& goal);
  static std::shared_ptr<Goal> ReadGoal(const NrbfGraph& graph, const NrbfValue& value);
  static NrbfValue AddReward(NrbfGraph& graph, const std::shared_ptr<ItemReward>& reward);
  static std::shared_ptr<ItemReward> ReadReward(const NrbfGraph& graph, const NrbfValue& value);
};

}  // namespace floe
