#include "platform/services/leaderboard/RedisReplyReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace floe {
namespace {

using Status = RedisReplyReader::Status;

// Every reply in `bytes`, fed `chunk` bytes at a time as a slow socket would hand them over.
std::vector<RedisReply> ReadAll(RedisReplyReader& reader, const std::string& bytes,
                                std::size_t chunk, Status& last) {
  std::vector<RedisReply> replies;
  last = Status::NeedMore;
  for (std::size_t at = 0; at < bytes.size() && last != Status::Refused; at += chunk) {
    reader.Feed(std::string_view(bytes).substr(at, chunk));
    RedisReply reply;
    while ((last = reader.Next(reply)) == Status::Reply) replies.push_back(reply);
  }
  return replies;
}

TEST(RedisReplyReaderTest, ReadsEveryKindOfReplyWholeOrByteByByte) {
  const std::string bytes =
      "+OK\r\n-ERR no\r\n:-42\r\n$5\r\nhe\r\no\r\n$-1\r\n*-1\r\n*0\r\n"
      "*4\r\n$2\r\nid\r\n:7\r\n*1\r\n$0\r\n\r\n$-1\r\n";
  for (std::size_t chunk : {bytes.size(), std::size_t{1}, std::size_t{3}}) {
    RedisReplyReader reader;
    Status last;
    auto replies = ReadAll(reader, bytes, chunk, last);
    ASSERT_EQ(replies.size(), 8u) << "fed " << chunk << " at a time";
    EXPECT_EQ(last, Status::NeedMore);
    EXPECT_EQ(replies[0].type, RedisReply::Type::Status);
    EXPECT_EQ(replies[0].text, "OK");
    EXPECT_TRUE(replies[1].IsError());
    EXPECT_EQ(replies[1].text, "ERR no");
    EXPECT_EQ(replies[2].integer, -42);
    EXPECT_EQ(replies[3].text, "he\r\no") << "a bulk string may hold line ends";
    EXPECT_EQ(replies[4].type, RedisReply::Type::Nil);
    EXPECT_EQ(replies[5].type, RedisReply::Type::Nil);
    EXPECT_EQ(replies[6].type, RedisReply::Type::Array);
    EXPECT_TRUE(replies[6].elements.empty());
    const RedisReply& nested = replies[7];
    ASSERT_EQ(nested.elements.size(), 4u);
    EXPECT_EQ(nested.elements[0].text, "id");
    EXPECT_EQ(nested.elements[1].integer, 7);
    ASSERT_EQ(nested.elements[2].elements.size(), 1u);
    EXPECT_TRUE(nested.elements[2].elements[0].IsString());
    EXPECT_EQ(nested.elements[3].type, RedisReply::Type::Nil);
    EXPECT_EQ(reader.buffered(), 0u);
  }
}

struct RefusedCase {
  const char* name;
  std::string bytes;
  std::string why;
};

class RedisReplyReaderRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

// Each is refused from its first bytes: what follows (here, nothing) is never waited for, and
// nothing of the size the header asks for is kept.
TEST_P(RedisReplyReaderRefusalTest, IsRefusedBeforeItIsRead) {
  RedisReplyLimits limits;
  RedisReplyReader reader(limits);
  reader.Feed(GetParam().bytes);
  RedisReply reply;
  EXPECT_EQ(reader.Next(reply), Status::Refused);
  EXPECT_EQ(reader.why(), GetParam().why);
  reader.Feed("+OK\r\n");
  EXPECT_EQ(reader.Next(reply), Status::Refused) << "a refused reader stays refused";
}

const RedisReplyLimits kLimits;
std::string Repeat(const std::string& part, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += part;
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, RedisReplyReaderRefusalTest,
    ::testing::Values(
        RefusedCase{"HugeArray", "*455555555\r\n",
                    "an array of 455555555 elements, over the limit"},
        RefusedCase{"ArrayOneOverTheLimit", "*" + std::to_string(kLimits.maxElements + 1) + "\r\n",
                    "an array of 257 elements, over the limit"},
        RefusedCase{"HugeString", "$3600000000\r\n",
                    "a string of 3600000000 bytes, over the limit"},
        RefusedCase{"StringOneOverTheLimit", "$4097\r\n", "a string of 4097 bytes, over the limit"},
        RefusedCase{"DeepNesting", Repeat("*1\r\n", 5), "arrays nested deeper than the limit"},
        RefusedCase{"EndlessLine", "+" + std::string(5000, 'x'), "a line longer than the limit"},
        RefusedCase{"UnknownType", "%2\r\n", "a reply of an unknown type"},
        RefusedCase{"EmptyLine", "\r\n", "an empty line"},
        RefusedCase{"BadInteger", ":12x\r\n", "an integer that is not one"},
        RefusedCase{"IntegerOverflow", ":99999999999999999999\r\n", "an integer that is not one"},
        RefusedCase{"NegativeLength", "$-2\r\n", "a string length that is not one"},
        RefusedCase{"StringOverrunsItsLength", "$2\r\nabc\r\n",
                    "a string longer than its header says"},
        // 20 strings of 4 KiB pass one by one and break the whole reply's 64 KiB together.
        RefusedCase{"WholeReplyOverTheLimit",
                    "*20\r\n" + Repeat("$4000\r\n" + std::string(4000, 'a') + "\r\n", 20),
                    "a reply of more than 65536 bytes"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(RedisReplyReaderTest, AtTheLimitsAReplyIsRead) {
  std::string bytes = Repeat("*1\r\n", 3) + "*256\r\n" + Repeat(":1\r\n", 256);
  bytes += "$4096\r\n" + std::string(4096, 'z') + "\r\n";
  RedisReplyReader reader;
  Status last;
  auto replies = ReadAll(reader, bytes, 7, last);
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0].elements[0].elements[0].elements[0].elements.size(), 256u);
  EXPECT_EQ(replies[1].text.size(), 4096u);
}

TEST(RedisReplyReaderTest, WhatIsHeldStaysWithinTheLimitsWhileBytesTrickleIn) {
  // A reply that never ends: one array after another of the most the limits let through.
  RedisReplyReader reader;
  std::string header = "*256\r\n";
  std::string entry = "$4000\r\n" + std::string(4000, 'q') + "\r\n";
  reader.Feed(header);
  RedisReply reply;
  std::size_t most = 0;
  Status status = Status::NeedMore;
  for (int i = 0; i < 256 && status == Status::NeedMore; ++i) {
    for (std::size_t at = 0; at < entry.size() && status == Status::NeedMore; at += 1000) {
      reader.Feed(entry.substr(at, 1000));
      status = reader.Next(reply);
      most = std::max(most, reader.buffered());
    }
  }
  EXPECT_EQ(status, Status::Refused);
  EXPECT_LE(most, kLimits.maxStringBytes + 16) << "only the string being read is held";
}

}  // namespace
}  // namespace floe
