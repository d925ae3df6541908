#pragma once
// The campaign file's record: the level list and the campaign version it was written with.

#include <cstdint>
#include <memory>
#include <vector>

#include "progress/Level.h"

namespace floe {

// The campaign in play order; an entry may be null in a foreign file.
using LevelList = std::vector<std::shared_ptr<Level>>;

struct CampaignData {
  int32_t campaignVersion = 0;
  LevelList levels;
};

}  // namespace floe
