#include "progress/SaveSystem.h"

#include "platform/log/Debug.h"
#include "platform/scene/Engine.h"
#include "progress/CampaignDataCodec.h"
#include "progress/PlayerDataCodec.h"

namespace floe {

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

void SaveSystem::SaveData(int32_t fish, int32_t score, int32_t lives,
                          const std::vector<int32_t>& upgrades, const std::vector<int32_t>& uses,
                          const std::vector<bool>& characters,
                          const std::optional<std::vector<std::shared_ptr<QuestSaving>>>& quests,
                          uint64_t questTime, uint64_t lifeTime, int32_t specialCurrency,
                          bool tutorial) {
  PlayerData data;
  data.fish = fish;
  data.Gfish = score;
  data.finishedTutorial = tutorial;
  data.upgradesLevels = upgrades;
  data.powerupUses = uses;
  data.activeQuests = quests;
  data.questsAssignedTime = questTime;
  data.characters = characters;
  data.specialCurrency = specialCurrency;
  data.lifeAssignedTime = lifeTime;
  data.lives = lives;
  PlayerFile().Save(PlayerDataCodec::Encode(data));
}

std::optional<PlayerData> SaveSystem::LoadData() {
  SaveFile file = PlayerFile();
  auto bytes = file.Load();
  if (!bytes) {
    Debug::Log("Save file not found in " + file.Path());
    Debug::Log("Creating default file...");
    PlayerData d = PlayerData::Default();
    SaveData(d.fish, d.Gfish, d.lives, d.upgradesLevels, d.powerupUses, d.characters,
             d.activeQuests, d.questsAssignedTime, d.lifeAssignedTime, d.specialCurrency,
             d.finishedTutorial);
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
