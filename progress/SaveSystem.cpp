#include "progress/SaveSystem.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/scene/Engine.h"
#include "progress/CampaignDataCodec.h"
#include "progress/PlayerDataCodec.h"

namespace floe {
namespace {

std::string LevelName(int32_t id) {
  return (id <= 3 ? "Tutorial" : "Level") + std::to_string(id);
}

bool HoldsLevel(const LevelList& levels, int32_t id) {
  return std::any_of(levels.begin(), levels.end(),
                     [id](const auto& level) { return level && level->ID == id; });
}

// The first ID a step from `version` appends, or 0 when that step appends nothing.
int32_t FirstIdAppendedFrom(int32_t version) {
  return version >= 1 && version <= 3 ? version * 20 + 1 : 0;
}

}  // namespace

std::string SaveSystem::PlayerFilePath() {
  return Engine::Current().dataDir() + "/newPlayerData.qelm";
}

std::string SaveSystem::CampaignFilePath() {
  return Engine::Current().dataDir() + "/campaignData1.qelm";
}

SaveFile SaveSystem::PlayerFile() {
  return SaveFile(PlayerFilePath(),
                  [](std::span<const uint8_t> bytes) { PlayerDataCodec::Decode(bytes); });
}

SaveFile SaveSystem::CampaignFile() {
  return SaveFile(CampaignFilePath(),
                  [](std::span<const uint8_t> bytes) { CampaignDataCodec::Decode(bytes); });
}

void SaveSystem::SavePlayer(const PlayerData& data) {
  PlayerFile().Save(PlayerDataCodec::Encode(data));
}

void SaveSystem::SaveData(int32_t fish, int32_t score, int32_t lives,
                          const std::vector<int32_t>& upgrades, const std::vector<int32_t>& uses,
                          const std::vector<bool>& characters, const SavedQuestList& quests,
                          uint64_t questTime, uint64_t lifeTime, int32_t candy, bool tutorial) {
  PlayerData data{fish,      score,      tutorial, upgrades, uses, quests,
                  questTime, characters, candy,    lifeTime, lives};
  SavePlayer(data);
}

std::optional<PlayerData> SaveSystem::LoadData() {
  SaveFile file = PlayerFile();
  auto bytes = file.Load();
  if (!bytes) {
    Debug::Log("Save file not found in " + file.Path());
    Debug::Log("Creating default file...");
    file.SaveNow(PlayerDataCodec::Encode(PlayerData::Default()));
    bytes = file.Load();  // the file just written, or its content kept in memory
  }
  if (!bytes) return std::nullopt;
  return PlayerDataCodec::Decode(*bytes);
}

void SaveSystem::SaveCampaign(const CampaignData& data) {
  CampaignFile().Save(CampaignDataCodec::Encode(data));
}

std::optional<CampaignData> SaveSystem::LoadCampaign() {
  auto bytes = CampaignFile().Load();
  if (!bytes) return std::nullopt;
  return CampaignDataCodec::Decode(*bytes);
}

}  // namespace floe

namespace floe {

void SaveSystem::SaveCampaignProgress(const LevelList& levels) {
  CampaignData campaign{campaignVersion, levels};
  SaveCampaignProgress(campaign);
}

void SaveSystem::SaveCampaignProgress(CampaignData& campaign) {
  Debug::Log("saving: v" + std::to_string(campaignVersion));
  campaign.campaignVersion = campaignVersion;
  SaveCampaign(campaign);
}

LevelList SaveSystem::LoadCampaignProgress() {
  return LoadCampaignUpToDate().levels;
}

CampaignData SaveSystem::LoadCampaignUpToDate() {
  SaveFile file = CampaignFile();
  auto bytes = file.Load();
  if (!bytes) {
    Debug::Log("Save file not found " + file.Path());
    Debug::Log("Creating default file...");
    Debug::Log("saving: v" + std::to_string(campaignVersion));
    file.SaveNow(
        CampaignDataCodec::Encode(CampaignData{campaignVersion, CreateLatestVersionLevels()}));
    bytes = file.Load();  // the file just written, or its content kept in memory
  }
  // Load only hands out content that decodes; without any, play goes on from a new campaign.
  CampaignData data = bytes ? CampaignDataCodec::Decode(*bytes)
                            : CampaignData{campaignVersion, CreateLatestVersionLevels()};
  LoadAndUpdateLevels(data.campaignVersion, data.levels);
  data.campaignVersion = campaignVersion;
  return data;
}

LevelList SaveSystem::CreateLatestVersionLevels() {
  LevelList levels;
  for (int32_t id = 1; id <= kCampaignLevels; ++id)
    levels.push_back(std::make_shared<Level>(id, LevelName(id), false, 0, id != 1));
  return levels;
}

LevelList& SaveSystem::LoadAndUpdateLevels(int32_t version, LevelList& levels) {
  Debug::Log(std::to_string(version));
  // Versions below 1 append nothing until they reach 1; starting there keeps a damaged
  // version number (say -2147483648) from running the loop two billion times.
  version = std::max(version, 0);
  while (version < campaignVersion) {
    Debug::Log("updating version: v" + std::to_string(version) +
               " to version: " + std::to_string(version + 1));
    if (int32_t first = FirstIdAppendedFrom(version)) {
      // A level the file already holds keeps its own progress: appending a fresh copy would
      // put a locked, starless twin of it in the list.
      for (int32_t id = first; id < first + 20; ++id)
        if (!HoldsLevel(levels, id))
          levels.push_back(std::make_shared<Level>(id, LevelName(id), false, 0, true));
    }
    version += 1;
  }
  return levels;
}

}  // namespace floe
