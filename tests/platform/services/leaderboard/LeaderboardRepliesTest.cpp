#include "platform/services/leaderboard/LeaderboardReplies.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace floe {
namespace {

RedisReply Text(const std::string& text) {
  RedisReply reply;
  reply.type = RedisReply::Type::String;
  reply.text = text;
  return reply;
}

struct ScoreCase {
  const char* name;
  std::string text;
  std::optional<std::int64_t> score;
};

class ParseScoreTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ParseScoreTest, OnlyWholeDistancesAreScores) {
  EXPECT_EQ(LeaderboardReplies::ParseScore(Text(GetParam().text)), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(
    Scores, ParseScoreTest,
    ::testing::Values(
        ScoreCase{"Zero", "0", 0}, ScoreCase{"Whole", "412", 412},
        ScoreCase{"Largest", "9007199254740992", 9007199254740992},
        ScoreCase{"TooLarge", "9007199254740993", std::nullopt},
        ScoreCase{"Fraction", "12.5", std::nullopt}, ScoreCase{"Negative", "-5", std::nullopt},
        ScoreCase{"Infinite", "inf", std::nullopt}, ScoreCase{"Exponent", "1e+20", std::nullopt},
        ScoreCase{"Empty", "", std::nullopt}, ScoreCase{"TrailingText", "12abc", std::nullopt}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

TEST(LeaderboardRepliesTest, ARepliedNumberIsNotAScoreString) {
  RedisReply number;
  number.type = RedisReply::Type::Integer;
  number.integer = 5;
  EXPECT_FALSE(LeaderboardReplies::ParseScore(number));
}

TEST(LeaderboardRepliesTest, TheTopListKeepsPlacesAndSkipsWhatDoesNotParse) {
  const std::string good(32, 'b');
  RedisReply top;
  top.type = RedisReply::Type::Array;
  top.elements = {Text("junk"), Text("99"), Text(std::string(32, 'c')),
                  Text("nan"),  Text(good), Text("40")};
  std::vector<std::string> log;
  auto entries = LeaderboardReplies::ParseTop(top, "Max Distance", log);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].rank, 3);
  EXPECT_EQ(entries[0].playerId, good);
  EXPECT_EQ(entries[0].score, 40);
  EXPECT_EQ(log.size(), 2u);

  RedisReply odd;
  odd.type = RedisReply::Type::Array;
  odd.elements = {Text(good)};
  log.clear();
  EXPECT_TRUE(LeaderboardReplies::ParseTop(odd, "Max Distance", log).empty());
  EXPECT_EQ(log.size(), 1u);
  EXPECT_TRUE(LeaderboardReplies::ParseTop(Text("x"), "Max Distance", log).empty());
}

TEST(LeaderboardRepliesTest, NamesFallBackToTheDefaultForTheId) {
  const std::string id(32, 'a');  // 0xaaaa = 43690: 1000 + 43690 % 9000 = 8690
  EXPECT_EQ(LeaderboardReplies::ParseName(Text("Eve"), id), "Eve");
  EXPECT_EQ(LeaderboardReplies::ParseName(Text("\x01\x02"), id), "Player 8690");
  EXPECT_EQ(LeaderboardReplies::ParseName(RedisReply{}, id), "Player 8690");
}

}  // namespace
}  // namespace floe
