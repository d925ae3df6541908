#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Settings.h"
#include "platform/log/Analytics.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

class ServicesTest : public testing::EngineFixture {
 protected:
  std::string SettingsPath() const { return (dataDir_ / "settings.json").string(); }
  void WriteSettings(const std::string& text) { std::ofstream(SettingsPath()) << text; }
};

TEST_F(ServicesTest, SettingsDefaultToZeroAndPersistAcrossARestart) {
  EXPECT_EQ(Settings::GetInt("MusicMuted"), 0);
  EXPECT_EQ(Settings::GetInt("MusicMuted", 7), 7);
  EXPECT_FALSE(Settings::HasKey("MusicMuted"));
  Settings::SetInt("MusicMuted", 1);
  Settings::SetInt("TutorialDone", -3);
  StopEngine();
  StartEngine();
  EXPECT_EQ(Settings::GetInt("MusicMuted"), 1);
  EXPECT_EQ(Settings::GetInt("TutorialDone"), -3);
  Settings::DeleteKey("TutorialDone");
  StopEngine();
  StartEngine();
  EXPECT_FALSE(Settings::HasKey("TutorialDone"));
  EXPECT_FALSE(FileSystem::Exists(SettingsPath() + ".tmp"));
}

TEST_F(ServicesTest, BadSettingsContentGivesALogLineAndDefaultsAndIsKept) {
  const char* bad[] = {"{not json", "[1, 2]", "{\"Muted\": \"yes\"}", "{\"Muted\": 1.5}",
                       "{\"Muted\": 99999999999}",
                       // The largest unsigned number once read as -1.
                       "{\"Muted\": 18446744073709551615}"};
  for (const char* content : bad) {
    StopEngine();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    WriteSettings(content);
    StartEngine();
    EXPECT_EQ(Settings::GetInt("Muted"), 0) << content;
    bool logged = false;
    for (auto& line : engine().log().lines())
      logged |= line.level == LogLevel::Error && line.text.starts_with("Settings file ") &&
                line.text.find("using defaults") != std::string::npos;
    EXPECT_TRUE(logged) << content;
    // The unreadable file is moved aside, not overwritten.
    EXPECT_EQ(FileSystem::ReadFile(SettingsPath() + ".bad").value_or(""), content);
  }
}

TEST_F(ServicesTest, AnUnwritableDataDirectoryKeepsSettingsInMemoryWithOneWarning) {
  StopEngine();
  options_.dataDir = "/proc/floe-cannot-write-here";
  StartEngine();
  Settings::SetInt("EFXMuted", 1);
  Settings::SetInt("EFXMuted", 0);
  Settings::SetInt("EFXMuted", 1);
  EXPECT_EQ(Settings::GetInt("EFXMuted"), 1);
  int warnings = 0;
  for (auto& line : engine().log().lines())
    warnings += line.text.starts_with("Cannot write settings") ? 1 : 0;
  EXPECT_EQ(warnings, 1);
}

TEST_F(ServicesTest, TheInjectedClockStartsAtItsTicksAndAdvancesWithFrames) {
  EXPECT_EQ(Clock::NowTicks(), kStartTicks);
  Step(50, 0.02f);
  EXPECT_EQ(Clock::NowTicks(), kStartTicks + 1 * Clock::kTicksPerSecond);
}

TEST_F(ServicesTest, TheSystemClockIsLocalTimeInTicksSinceYearOne) {
  // 2020-01-01 is 637134336000000000 ticks; any machine running this is later than that.
  EXPECT_GT(Clock::SystemLocalTicks(), 637'134'336'000'000'000);
  EXPECT_LT(Clock::SystemLocalTicks(),
            637'134'336'000'000'000 + 100LL * 365 * 86400 * Clock::kTicksPerSecond);
}

TEST_F(ServicesTest, TheRandomGeneratorRepeatsForASeed) {
  auto draw = [] {
    std::vector<float> values;
    for (int i = 0; i < 20; ++i)
      values.push_back(static_cast<float>(Random::Range(0, 6)) + Random::value());
    return values;
  };
  Random::InitState(99);
  auto first = draw();
  Random::InitState(99);
  EXPECT_EQ(draw(), first);
  for (int i = 0; i < 1000; ++i) {
    int r = Random::Range(2, 5);
    EXPECT_TRUE(r >= 2 && r < 5);
  }
  EXPECT_EQ(Random::Range(3, 3), 3);
}

TEST_F(ServicesTest, AnalyticsEventsAreAppendedAsJsonLines) {
  Analytics::CustomEvent("Opened Shop");
  Analytics::CustomEvent("Died at level ", {{"level", 4}});
  std::ifstream in(dataDir_ / "analytics.jsonl");
  std::string line;
  std::vector<nlohmann::json> events;
  while (std::getline(in, line)) events.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["event"], "Opened Shop");
  EXPECT_FALSE(events[0].contains("parameters"));
  EXPECT_EQ(events[1]["event"], "Died at level ");
  EXPECT_EQ(events[1]["parameters"]["level"], 4);
}

}  // namespace
}  // namespace floe
