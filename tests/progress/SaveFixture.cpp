#include "progress/SaveFixture.h"

#include <algorithm>
#include <fstream>

#include "platform/scene/BackgroundWriter.h"
#include "progress/PlayerDataCodec.h"
#include "quests/CollectGoal.h"
#include "quests/DistanceGoal.h"
#include "quests/IceSnapGoal.h"
#include "support/TestFiles.h"

namespace floe::testing {

void SaveFixture::WritePlayer(const PlayerData& data) const {
  BackgroundWriter::WaitForPendingWrites();  // a save still on its way would overwrite it
  test::WriteBytes(PlayerPath(), PlayerDataCodec::Encode(data));
}

PlayerData SaveFixture::ReadPlayer() const {
  BackgroundWriter::WaitForPendingWrites();  // the file as the game's saves leave it
  PlayerData data;
  EXPECT_NO_THROW(data = PlayerDataCodec::Decode(test::ReadBytes(PlayerPath())));
  return data;
}

int SaveFixture::LoggedContaining(std::string_view part) const {
  BackgroundWriter::WaitForPendingWrites();  // the writes' own lines included
  const auto& lines = engine_->log().lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& line) {
    return line.text.find(part) != std::string::npos;
  }));
}

int SaveFixture::LoggedContaining(std::string_view part, LogLevel level) const {
  BackgroundWriter::WaitForPendingWrites();
  const auto& lines = engine_->log().lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(part) != std::string::npos;
  }));
}

std::vector<std::string> SaveFixture::DataFiles() const {
  BackgroundWriter::WaitForPendingWrites();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void SaveFixture::UseUnwritableDataDir() {
  StopEngine();
  std::ofstream(dataDir_ / "file") << "not a directory";
  options_.dataDir = (dataDir_ / "file" / "data").string();
  StartEngine();
}

std::vector<std::shared_ptr<QuestSaving>> SampleQuests() {
  auto quest = [](std::string name, std::shared_ptr<Goal> goal, int32_t fish) {
    auto saving = std::make_shared<QuestSaving>();
    saving->QuestName = std::move(name);
    saving->Description = goal->Description;
    saving->Goals = {std::move(goal)};
    saving->Reward = std::make_shared<ItemReward>();
    saving->Reward->Fish = fish;
    saving->Reward->Powerups = {0, 1, 0};
    return saving;
  };
  return {
      quest("CollectFishQuestEasy",
            std::make_shared<CollectGoal>(0, "Collect 25 fish", false, 5, 25), 100),
      quest("DistanceQuestMedium",
            std::make_shared<DistanceGoal>("Reach a distance of 150 blocks", true, 160, 150), 275),
      quest("IceSnapQuestHard", std::make_shared<IceSnapGoal>("Snap 40 ice blocks", false, 39, 40),
            500),
  };
}

}  // namespace floe::testing
