#pragma once
// What the player file keeps of the quest rotation: its active quest records, in panel order,
// and the tick count at which they were drawn. The live rotation sets itself in the engine's slot
// (EngineSlot<QuestRecordSource>) while it lives and releases it before it goes, so a save never
// reads a rotation that is gone; with none, the saves keep the quests last read.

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
