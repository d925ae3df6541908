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
  // Levels of the current campaign, IDs 1 to 80.
  static constexpr int32_t kCampaignLevels = 80;

  static std::string PlayerFilePath();
  static std::string CampaignFilePath();

  // Writes the player file holding `data`.
  static void SavePlayer(const PlayerData& data);
  // The same from the members one by one; `score` is the golden fish balance, `candy` the
  // special currency. The arrays are stored as passed.
  static void SaveData(int32_t fish, int32_t score, int32_t lives,
                       const std::vector<int32_t>& upgrades, const std::vector<int32_t>& uses,
                       const std::vector<bool>& characters, const SavedQuestList& quests,
                       uint64_t questTime, uint64_t lifeTime, int32_t candy, bool tutorial);
  // The player record, read anew; the default file is written first when there is none.
  static std::optional<PlayerData> LoadData();

  // The campaign file, written and read with the same rule and recovery. Nothing when there is
  // no readable campaign file.
  static void SaveCampaign(const CampaignData& data);
  static std::optional<CampaignData> LoadCampaign();

  // Writes the campaign file with the current version and `levels`.
  static void SaveCampaignProgress(const LevelList& levels);
  // The same for a campaign held as one record, which takes on the current version.
  static void SaveCampaignProgress(CampaignData& campaign);
  // The campaign file's levels brought up to the current version; the default campaign is
  // written first when there is no readable file. The migrated list is not written back here.
  static LevelList LoadCampaignProgress();
  // The same as one record: those levels, and the current version they now are of.
  static CampaignData LoadCampaignUpToDate();
  // The current campaign: 80 levels, only the first one unlocked.
  static LevelList CreateLatestVersionLevels();
  // Appends the levels each older version lacks to `levels` and returns it.
  static LevelList& LoadAndUpdateLevels(int32_t version, LevelList& levels);

 private:
  static SaveFile PlayerFile();
  static SaveFile CampaignFile();
};

}  // namespace floe
