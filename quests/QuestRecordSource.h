#pragma once
// What the player file keeps of the quest rotation: its active quest records, in panel order,
// and the tick count at which they were drawn. The live rotation registers itself in `current`
// while it lives and clears it before it goes, so a save never reads a rotation that is gone.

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

  // The live rotation the saves take their quests from, or null (then the quests last read are
  // kept). Not owned.
  static inline QuestRecordSource* current = nullptr;
};

}  // namespace floe
