#include "platform/services/leaderboard/LeaderboardOutbox.h"

#include <gtest/gtest.h>

#include "platform/io/FileSystem.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

class LeaderboardOutboxTest : public testing::EngineFixture {
 protected:
  std::string File() { return dataDir_.string() + "/leaderboard_outbox.json"; }
  std::map<std::string, std::int64_t> Reopened() {
    LeaderboardOutbox again;
    again.Open(File());
    return again.pending();
  }
};

TEST_F(LeaderboardOutboxTest, KeepsEachBoardsGreatestUnsentScoreOnDisk) {
  LeaderboardOutbox outbox;
  outbox.Open(File());
  outbox.Add("Max Distance", 57);
  outbox.Add("Max Distance", 40);
  outbox.Add("Other", 3);
  EXPECT_EQ(Reopened(), (std::map<std::string, std::int64_t>{{"Max Distance", 57}, {"Other", 3}}));
  outbox.Delivered("Max Distance", 50);  // the server has less than what waits: it still waits
  outbox.Delivered("Other", 3);
  EXPECT_EQ(Reopened(), (std::map<std::string, std::int64_t>{{"Max Distance", 57}}));
  outbox.Delivered("Max Distance", 57);
  EXPECT_TRUE(Reopened().empty());
}

TEST_F(LeaderboardOutboxTest, AnUnreadableOutboxIsSetAsideNotOverwritten) {
  ASSERT_TRUE(FileSystem::WriteFileAtomically(File(), R"({"Max Distance":"lots"})"));
  LeaderboardOutbox outbox;
  outbox.Open(File());
  EXPECT_TRUE(outbox.pending().empty());
  auto aside = FileSystem::ReadFile(File() + ".bad");
  ASSERT_TRUE(aside);
  EXPECT_NE(aside->find("lots"), std::string::npos);
}

}  // namespace
}  // namespace floe
