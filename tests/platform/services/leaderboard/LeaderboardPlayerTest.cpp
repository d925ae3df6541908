#include "platform/services/leaderboard/LeaderboardPlayer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/io/FileSystem.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

struct NameCase {
  const char* name;
  std::string given;
  std::string kept;
};

class CleanNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CleanNameTest, KeepsOnlyShowableTextOfAtMostSixteenCharacters) {
  EXPECT_EQ(LeaderboardPlayer::CleanName(GetParam().given), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CleanNameTest,
    ::testing::Values(NameCase{"Plain", "Ada", "Ada"},
                      NameCase{"SpacesTrimmedAndJoined", "  Ada   Lovelace ", "Ada Lovelace"},
                      NameCase{"LineBreaksAndTabsAreSpaces", "Ada\nLove\tlace", "Ada Love lace"},
                      NameCase{"ControlsDropped",
                               "A\x01"
                               "d\x1b"
                               "a\x7f",
                               "Ada"},
                      NameCase{"CutAtSixteen", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
                      // Characters, not bytes: sixteen accented letters are 32 bytes and all stay.
                      NameCase{"CountsCharacters", "éééééééééééééééééé", "éééééééééééééééé"},
                      NameCase{"BrokenUtf8Dropped", "Bo\xc3\x28\xff", "Bo("},
                      NameCase{"OverlongUtf8Dropped", "\xc0\xafx", "x"},
                      NameCase{"C1ControlDropped", "x\xc2\x85y", "xy"},
                      NameCase{"DirectionOverrideDropped", "ab\xe2\x80\xaeyz", "abyz"},
                      NameCase{"OnlyControls", "\x01\x02\n", ""}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

class LeaderboardPlayerFileTest : public testing::EngineFixture {
 protected:
  std::string File() { return dataDir_.string() + "/leaderboard_player.json"; }
};

TEST_F(LeaderboardPlayerFileTest, TheIdIsMadeOnceAndKeptWithTheName) {
  LeaderboardPlayer first;
  first.Open(File());
  EXPECT_TRUE(LeaderboardPlayer::IsValidId(first.id()));
  EXPECT_EQ(first.name(), LeaderboardPlayer::DefaultName(first.id()));
  EXPECT_EQ(first.name().rfind("Player ", 0), 0u);
  EXPECT_EQ(first.name().size(), std::string("Player 1234").size());
  first.SetName(" Ada\x07 ");
  first.SetName("\x01");  // nothing left: the name stays
  LeaderboardPlayer again;
  again.Open(File());
  EXPECT_EQ(again.id(), first.id());
  EXPECT_EQ(again.name(), "Ada");
  LeaderboardPlayer elsewhere;
  elsewhere.Open(dataDir_.string() + "/other.json");
  EXPECT_NE(elsewhere.id(), first.id()) << "each installation is its own player";
}

TEST_F(LeaderboardPlayerFileTest, AnUnusableFileIsSetAsideForANewPlayer) {
  ASSERT_TRUE(FileSystem::WriteFileAtomically(File(), R"({"id":"not-an-id","name":"Ada"})"));
  LeaderboardPlayer player;
  player.Open(File());
  EXPECT_TRUE(LeaderboardPlayer::IsValidId(player.id()));
  EXPECT_TRUE(FileSystem::Exists(File() + ".bad"));
  auto kept = FileSystem::ReadFile(File());
  ASSERT_TRUE(kept);
  EXPECT_NE(kept->find(player.id()), std::string::npos);
}

}  // namespace
}  // namespace floe
