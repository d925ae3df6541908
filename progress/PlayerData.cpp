#include "progress/PlayerData.h"

namespace floe {

PlayerData PlayerData::Default() {
  PlayerData data;
  data.upgradesLevels = std::vector<int32_t>(5, 0);
  data.powerupUses = {3, 3, 3};
  data.characters = {true, false, false};
  return data;
}

}  // namespace floe
