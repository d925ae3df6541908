#pragma once
// Reads and writes the game's two save files in the data directory: the player file and the
// campaign file. A missing player file is answered by writing the default one first, so a read
// never fails for lack of a file. Recovery from unreadable files and unwritable directories is
// SaveFile's.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "progress/CampaignData.h"
#include "progress/PlayerData.h"
#include "progress/SaveFile.h"

namespace floe {

class SaveSystem {
 public:
  // The version written into every campaign file.
  static inline int32_t campaignVersion = 4;

  static std::string PlayerFilePath();
  static std::string CampaignFilePath();

  // Writes the player file; `score` is the golden fish balance. The arrays are stored as passed.
  static void SaveData(int32_t fish, int32_t score, int32_t lives,
                       const std::vector<int32_t>& upgrades, const std::vector<int32_t>& uses,
                       const std::vector<bool>& characters,
                       const std::optional<std::vector<std::shared_ptr<QuestSaving>>>& quests,
                       uint64_t questTime, uint64_t lifeTime, int32_t specialCurrency,
                       bool tutorial);
  // The player record, read anew; the default file is written first when there is none.
  static std::optional<PlayerData> LoadData();

  // The campaign file, written and read with the same rule and recovery. Nothing when there is
  // no readable campaign file: the level progression then starts its own list.
  static void SaveCampaign(const CampaignData& data);
  static std::optional<CampaignData> LoadCampaign();

 private:
  static SaveFile PlayerFile();
  static SaveFile CampaignFile();
};

}  // namespace floe
