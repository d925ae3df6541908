#include "platform/services/leaderboard/LeaderboardStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/io/FileSystem.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

class LeaderboardStoreTest : public testing::EngineFixture {
 protected:
  std::string File() const { return (dataDir_ / "leaderboards.json").string(); }
};

TEST_F(LeaderboardStoreTest, KeepsThePlayersBestScoreInTheDataDirectory) {
  LeaderboardStore store;
  store.Open(File());
  EXPECT_FALSE(store.LocalScore("Max Distance"));
  EXPECT_TRUE(store.Report("Max Distance", "max_distance", 40, 1000));
  EXPECT_FALSE(store.Report("Max Distance", "max_distance", 25, 2000));  // worse: not kept
  EXPECT_FALSE(store.Report("Max Distance", "max_distance", 40, 3000));  // equal: not kept
  EXPECT_TRUE(store.Report("Max Distance", "max_distance", 5'000'000'000LL, 4000));

  auto doc = nlohmann::json::parse(*FileSystem::ReadFile(File()));
  EXPECT_EQ(doc["Max Distance"]["score"].get<std::int64_t>(), 5'000'000'000LL);
  EXPECT_EQ(doc["Max Distance"]["id"], "max_distance");
  EXPECT_EQ(doc["Max Distance"]["date"].get<std::int64_t>(), 4000);
  EXPECT_FALSE(FileSystem::Exists(File() + ".tmp"));

  LeaderboardStore reopened;
  reopened.Open(File());
  auto score = reopened.LocalScore("Max Distance");
  ASSERT_TRUE(score);
  EXPECT_EQ(score->value, 5'000'000'000LL);
  EXPECT_EQ(score->leaderboardName, "Max Distance");
}

TEST_F(LeaderboardStoreTest, AnUnreadableFileIsMovedAsideAndPlayGoesOnWithoutScores) {
  for (const char* content : {"not json", "[1,2]", R"({"Max Distance":{"score":"x"}})",
                              R"({"Max Distance":{"id":"a","score":1.5,"date":0}})"}) {
    SCOPED_TRACE(content);
    ASSERT_TRUE(FileSystem::WriteFileAtomically(File(), content));
    LeaderboardStore store;
    store.Open(File());
    EXPECT_FALSE(store.LocalScore("Max Distance"));
    EXPECT_EQ(FileSystem::ReadFile(File() + ".bad"), content);
    EXPECT_TRUE(store.Report("Max Distance", "id", 3, 0));
    EXPECT_TRUE(FileSystem::Exists(File()));
    std::filesystem::remove(File() + ".bad");
  }
}

TEST_F(LeaderboardStoreTest, AnUnwritableDirectoryKeepsScoresInMemoryWithOneWarning) {
  LeaderboardStore store;
  store.Open((dataDir_ / "missing" / "leaderboards.json").string());
  engine().log().Clear();
  EXPECT_TRUE(store.Report("Max Distance", "id", 10, 0));
  EXPECT_TRUE(store.Report("Max Distance", "id", 11, 0));
  EXPECT_EQ(store.LocalScore("Max Distance")->value, 11);
  int warnings = 0;
  for (auto& line : engine().log().lines()) warnings += line.level == LogLevel::Warning;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace floe
