#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "board/BoardLoader.h"
#include "bot/CampaignPlay.h"
#include "bot/CampaignWorkers.h"

namespace floe {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

class CampaignPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("floe-campaignplay-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    options_.dataDir = dir_.string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
  CampaignPlay::Options options_;
};

// The campaign's order names exactly the level files there are, each of them a good board.
TEST_F(CampaignPlayTest, TheCampaignNamesEveryLevelFileOnce) {
  auto names = CampaignPlay::LevelNames();
  ASSERT_EQ(names.size(), 80u);
  EXPECT_EQ(names.front(), "Tutorial1");
  EXPECT_EQ(names[3], "Level4");
  EXPECT_EQ(names.back(), "Level80");
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(BoardLoader::ContentPath("levels")))
    files.insert(entry.path().stem().string());
  EXPECT_EQ(files, std::set<std::string>(names.begin(), names.end()));
  for (const std::string& name : names) {
    auto loaded = BoardLoader::Load(CampaignPlay::LevelFile(name));
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_TRUE(loaded.layout->endLineY) << name << " has no end line";
  }
}

// Every level is proven by the bot: it reaches the end line and, on a completed attempt, takes
// all three stars. The levels are played by worker processes side by side, as `floe bot
// --campaign` plays them; the failures are gathered so one run names every level that needs work.
TEST_F(CampaignPlayTest, EveryLevelIsCompletedWithThreeStarsReachable) {
  std::vector<std::string> names, files;
  // Under the sanitizers every level plays some ten times slower: there every fourth level
  // checks the same code for memory faults, and the ordinary build proves all 80.
  const std::size_t stride = kSanitized ? 4 : 1;
  std::vector<std::string> all = CampaignPlay::LevelNames();
  for (std::size_t i = 0; i < all.size(); i += stride) names.push_back(all[i]);
  for (const std::string& name : names) files.push_back(CampaignPlay::LevelFile(name));
  // Attempts until the first completion with every star, as the command plays them by default.
  options_.attempts = 0;
  auto results = CampaignWorkers::Play(files, options_,
                                       std::max<std::size_t>(CampaignWorkers::DefaultWorkers(), 2));
  std::string failures;
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto found = results.find(i);
    if (found == results.end() || found->second.attempts < 0) {
      failures += " " + names[i] + "(not played)";
      continue;
    }
    const CampaignPlay::Summary& summary = found->second;
    if (!summary.completed() || summary.bestStars < 3)
      failures += " " + names[i] + "(" + (summary.completed() ? "done" : "not done") + ", " +
                  std::to_string(summary.bestStars) + " stars)";
  }
  EXPECT_TRUE(failures.empty()) << "levels the bot cannot prove:" << failures;
}

// A level's attempts differ only by the seed: the same seed plays the same game.
TEST_F(CampaignPlayTest, TheSameSeedPlaysTheSameAttempt) {
  auto loaded = BoardLoader::Load(CampaignPlay::LevelFile("Tutorial1"));
  ASSERT_TRUE(loaded) << loaded.error;
  options_.seed = 7;
  auto first = CampaignPlay::Play(*loaded.layout, options_, 2);
  auto second = CampaignPlay::Play(*loaded.layout, options_, 2);
  EXPECT_EQ(first.frames, second.frames);
  EXPECT_EQ(first.moves, second.moves);
  EXPECT_EQ(first.stars, second.stars);
  EXPECT_EQ(first.completed, second.completed);
}

}  // namespace
}  // namespace floe
