#pragma once
// The campaign file's record: the level list and the campaign version it was written with.

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "progress/Level.h"
#include "progress/SaveField.h"

namespace floe {

// The campaign in play order; an entry may be null in a foreign file.
using LevelList = std::vector<std::shared_ptr<Level>>;

struct CampaignData {
  int32_t campaignVersion = 0;
  LevelList levels;

  static constexpr const char* kClassName = "CampaignData";
  // The saved members in file order.
  static constexpr auto Fields() {
    return std::tuple{
        SaveField{"campaignVersion", &CampaignData::campaignVersion},
        SaveField{"levels", &CampaignData::levels},
    };
  }
};

}  // namespace floe
