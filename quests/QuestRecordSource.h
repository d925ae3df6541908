#pragma once
// What the player file keeps of the quest rotation: its active quest records, in panel order,
// and the tick count at which they were drawn. The rotation hands itself to the progress store
// (IQuestStore::SetQuestSource) while it lives.

#include <cstdint>
#include <memory>
#include <vector>

#include "quests/QuestSaving.h"

namespace floe {

class QuestRecordSource {
 public:
  virtual ~QuestRecordSource() = default;
  virtual std::vector<std::shared_ptr<QuestSaving>> SaveQuests() = 0;
  virtual uint64_t QuestTime() const = 0;
};

}  // namespace floe
