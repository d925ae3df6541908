#include "platform/services/leaderboard/WebdisReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace floe {
namespace {

using Type = RedisReply::Type;

TEST(WebdisRepliesTest, EveryArgumentIsOneEncodedPathSegment) {
  EXPECT_EQ(
      WebdisReplies::CommandPath({"ZADD", "floe:leaderboard:Max_Distance", "GT", "118", "a-1"}),
      "ZADD/floe%3Aleaderboard%3AMax_Distance/GT/118/a-1");
  // A name cannot add an argument ('/'), pick the reply's format ('.'), start a query ('?')
  // or leave an escape half-read ('%'); bytes of UTF-8 go through whole.
  EXPECT_EQ(WebdisReplies::CommandPath({"HSET", "floe:players", "id", "A/B.json?x=%41 \xC3\xA9"}),
            "HSET/floe%3Aplayers/id/A%2FB%2Ejson%3Fx%3D%2541%20%C3%A9");
  EXPECT_EQ(WebdisReplies::CommandPath({"HGET", "", "x"}), "HGET//x");
}

// Bodies as webdis 0.1.9 writes them, each with the reply the game's readers must see.
TEST(WebdisRepliesTest, ReadsWebdisAnswersAsRedisReplies) {
  struct Case {
    const char* command;
    const char* body;
    Type type;
    std::int64_t integer;
    const char* text;
    std::size_t elements;
  };
  const std::vector<Case> cases = {
      {"ZADD", R"({"ZADD":1})", Type::Integer, 1, "", 0},
      {"ZREVRANK", R"({"ZREVRANK":-9223372036854775808})", Type::Integer, INT64_MIN, "", 0},
      {"ZSCORE", R"({"ZSCORE":"120"})", Type::String, 0, "120", 0},
      {"HGET", R"({"HGET":null})", Type::Nil, 0, "", 0},
      {"PING", R"({"PING":[true,"PONG"]})", Type::Status, 0, "PONG", 0},
      {"ZADD", R"({"ZADD":[false,"NOPERM this user has no permissions"]})", Type::Error, 0,
       "NOPERM this user has no permissions", 0},
      {"ZREVRANGE", R"({"ZREVRANGE":["p1","120","p2","7"]})", Type::Array, 0, "", 4},
      {"HMGET", R"({"HMGET":["Ann /B",null]})", Type::Array, 0, "", 2},
      {"ZREVRANGE", R"({"ZREVRANGE":[]})", Type::Array, 0, "", 0},
  };
  for (const auto& c : cases) {
    std::string why;
    auto reply = WebdisReplies::Parse(c.body, c.command, why);
    ASSERT_TRUE(reply) << c.body << ": " << why;
    EXPECT_EQ(reply->type, c.type) << c.body;
    EXPECT_EQ(reply->integer, c.integer) << c.body;
    EXPECT_EQ(reply->text, c.text) << c.body;
    EXPECT_EQ(reply->elements.size(), c.elements) << c.body;
  }
  std::string why;
  auto names = WebdisReplies::Parse(R"({"HMGET":["Ann /B",null]})", "HMGET", why);
  ASSERT_TRUE(names);
  EXPECT_EQ(names->elements[0].text, "Ann /B");
  EXPECT_EQ(names->elements[1].type, Type::Nil);
}

TEST(WebdisRepliesTest, RefusesWhatIsNotAnAnswerOrBreaksTheLimits) {
  RedisReplyLimits limits;
  limits.maxReplyBytes = 200;
  limits.maxStringBytes = 8;
  limits.maxElements = 3;
  limits.maxDepth = 2;
  struct Case {
    const char* body;
    const char* why;  // the start of the reason
  };
  const std::vector<Case> cases = {
      {R"({"ZADD":1)", "not webdis's answer"},
      {"", "not webdis's answer"},
      {R"([1])", "not webdis's answer"},
      {R"({"ZSCORE":1})", "not webdis's answer"},  // another command's answer
      {R"({"ZADD":1,"ZSCORE":2})", "not webdis's answer"},
      {R"({"ZADD":1.5})", "a reply webdis does not write"},
      {R"({"ZADD":true})", "a reply webdis does not write"},
      {R"({"ZADD":{"a":1}})", "a reply webdis does not write"},
      {R"({"ZADD":[true,1]})", "a reply webdis does not write"},
      {R"({"ZADD":["a",true]})", "a reply webdis does not write"},
      {R"({"ZADD":18446744073709551615})", "an integer out of range"},
      {R"({"ZADD":"123456789"})", "a string over the limit"},
      {R"({"ZADD":[false,"123456789"]})", "a string over the limit"},
      {R"({"ZADD":[1,2,3,4]})", "an array over the limit"},
      {R"({"ZADD":[[[1]]]})", "arrays nested over the limit"},
      {R"({"ZADD":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
       "arrays nested over the limit"},
      {R"({"ZADD":")"
       "1234567890123456789012345678901234567890123456789012345678901234567890"
       "1234567890123456789012345678901234567890123456789012345678901234567890"
       "123456789012345678901234567890123456789012345678901234567890"
       R"("})",
       "a reply over the limit"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(WebdisReplies::Parse(c.body, "ZADD", why, limits)) << c.body;
    EXPECT_EQ(why.rfind(c.why, 0), 0u) << c.body << ": " << why;
  }
  // Within every limit, the same shapes are taken.
  std::string why;
  EXPECT_TRUE(WebdisReplies::Parse(R"({"ZADD":[["12345678",null],3]})", "ZADD", why, limits))
      << why;
}

}  // namespace
}  // namespace floe
