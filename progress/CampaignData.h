#pragma once
// The campaign file's record: the level list and the campaign version it was written with.

#include <cstdint>
#include <memory>
#include <vector>

#include "progress/Level.h"

namespace floe {

struct CampaignData {
  int32_t campaignVersion = 0;
  std::vector<std::shared_ptr<Level>> levels;  // an entry may be null in a foreign file
};

}  // namespace floe
