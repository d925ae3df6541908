// The verified leaderboard against a real Redis server the tests start: the bot's runs go to
// the stream with their recordings, `floe verify` replays them, an honest run reaches the board
// and every tampered or broken one is refused with its reason and writes nothing.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/services/leaderboard/LeaderboardPlayer.h"
#include "support/BuiltPrograms.h"
#include "support/RedisServer.h"
#include "support/TestFiles.h"

namespace floe {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;
constexpr const char* kStream = "floe:submissions";
constexpr const char* kBoardKey = "floe:leaderboard:Max_Distance";

std::string Player(int n) {
  std::string digits = std::to_string(n);
  return std::string(LeaderboardPlayer::kIdLength - digits.size(), 'b') + digits;
}

Fields ReadFields(const RedisReply& entry) {
  Fields fields;
  const auto& list = entry.elements[1].elements;
  for (std::size_t i = 0; i + 1 < list.size(); i += 2)
    fields.emplace_back(list[i].text, list[i + 1].text);
  return fields;
}

std::string& Field(Fields& fields, const std::string& key) {
  for (auto& [k, v] : fields)
    if (k == key) return v;
  fields.emplace_back(key, "");
  return fields.back().second;
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// The recording with the touch lines of its second half gone, the trailing count kept honest.
std::string WithoutLaterTouches(const std::string& recording) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < recording.size();) {
    std::size_t end = recording.find('\n', at);
    lines.push_back(recording.substr(at, end - at));
    at = end + 1;
  }
  std::vector<std::string> touches, header;
  for (auto& line : lines) (line[0] == '#' ? header : touches).push_back(line);
  header.pop_back();  // "#! touches N"
  touches.resize(touches.size() / 2);
  std::string out;
  for (auto& line : header) out += line + "\n";
  for (auto& line : touches) out += line + "\n";
  return out + "#! touches " + std::to_string(touches.size()) + "\n";
}

class VerifiedLeaderboardTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!test::RedisServer::Installed()) return;
    redis = new test::RedisServer();
    ASSERT_TRUE(redis->Start());
    redis->Command({"HSET", "floe:config", "verify", "1"});
    // Two runs of the bot, each a submission of its own: one that falls, one with no blocks.
    test::ScratchDir data;
    auto bot = test::RunCommand(test::FloeBinary() + " bot --runs 2 --seed 5 --json --data-dir " +
                                data.Path() + " --leaderboard " + redis->Url() + " 2>/dev/null");
    ASSERT_EQ(bot.status, 0) << bot.output;
    RedisReply entries = redis->Command({"XRANGE", kStream, "-", "+"});
    ASSERT_EQ(entries.elements.size(), 2u);
    for (auto& entry : entries.elements) honest.push_back(ReadFields(entry));
    redis->Command({"DEL", kStream});
  }
  static void TearDownTestSuite() {
    delete redis;
    redis = nullptr;
  }
  void SetUp() override {
    if (!redis) GTEST_SKIP() << test::RedisServer::SkipMessage();
    redis->Command({"DEL", kStream, kBoardKey, "floe:rejected", "floe:players"});
  }

  // Appends a submission as `player`; answers its entry id.
  static std::string Submit(Fields fields, const std::string& player) {
    Field(fields, "player") = player;
    std::vector<std::string> command = {"XADD", kStream, "*"};
    for (auto& [k, v] : fields) command.insert(command.end(), {k, v});
    return redis->Command(command).text;
  }
  static std::string Verify(const std::string& extra = {}) {
    return test::RunCommand(test::FloeBinary() + " verify --drain --leaderboard " + redis->Url() +
                            " " + extra + " 2>/dev/null")
        .output;
  }
  static std::map<std::string, std::string> Rejected() {
    std::map<std::string, std::string> reasons;
    for (auto& entry : redis->Command({"XRANGE", "floe:rejected", "-", "+"}).elements) {
      Fields fields = ReadFields(entry);
      reasons[Field(fields, "submission")] = Field(fields, "reason");
    }
    return reasons;
  }

  static inline test::RedisServer* redis = nullptr;
  static inline std::vector<Fields> honest;
};

TEST_F(VerifiedLeaderboardTest, HonestRunsReachTheBoardWithTheirNames) {
  Submit(honest[0], Player(1));
  Submit(honest[1], Player(2));
  Verify();
  for (int i : {0, 1}) {
    RedisReply score = redis->Command({"ZSCORE", kBoardKey, Player(i + 1)});
    EXPECT_EQ(score.text, Field(honest[i], "score")) << "run " << i;
    EXPECT_EQ(redis->Command({"HGET", "floe:players", Player(i + 1)}).text,
              Field(honest[i], "name"));
  }
  EXPECT_EQ(redis->Command({"XLEN", "floe:rejected"}).integer, 0);
  EXPECT_EQ(redis->Command({"XLEN", kStream}).integer, 0) << "a verified entry leaves the stream";
}

struct Tampering {
  const char* name;
  void (*edit)(Fields&);
  const char* reason;  // the start of the reason floe:rejected holds
};

const Tampering kTamperings[] = {
    {"score raised",
     [](Fields& f) { Field(f, "score") = std::to_string(std::stoi(Field(f, "score")) + 1); },
     "the replay reached"},
    {"score lowered",
     [](Fields& f) { Field(f, "score") = std::to_string(std::stoi(Field(f, "score")) - 1); },
     "the replay reached"},
    {"touches cut",
     [](Fields& f) { Field(f, "recording") = WithoutLaterTouches(Field(f, "recording")); },
     "the replay"},
    {"recording truncated",
     [](Fields& f) { Field(f, "recording").resize(Field(f, "recording").size() / 2); },
     "recording truncated"},
    {"recording oversized",
     [](Fields& f) { Field(f, "recording").insert(0, std::string(600 * 1024, '#') + "\n"); },
     "recording too large"},
    {"another scene",
     [](Fields& f) {
       Replace(Field(f, "recording"), "#! scene EndlessGame", "#! scene CampaignLevel");
     },
     "a recording of another scene"},
    {"past the frame cap",
     [](Fields& f) {
       std::string& r = Field(f, "recording");
       auto at = r.find("#! frames ");
       r.replace(at, r.find('\n', at) - at, "#! frames 40000");
     },
     "the replay would run past its cap"},
    {"touches after the last frame",
     [](Fields& f) {
       std::string& r = Field(f, "recording");
       auto at = r.find("#! frames ");
       r.replace(at, r.find('\n', at) - at, "#! frames 100");
     },
     "recording: touches after its last frame"},
    {"another end",
     [](Fields& f) {
       std::string& r = Field(f, "recording");
       auto at = r.find("#! ended ");
       r.replace(at, r.find('\n', at) - at, "#! ended advert-skipped");
     },
     "the replay's run ended otherwise"},
    {"no score", [](Fields& f) { Field(f, "score") = ""; }, "garbled entry: the score"},
    {"score in words", [](Fields& f) { Field(f, "score") = "lots"; }, "garbled entry: the score"},
    {"another board", [](Fields& f) { Field(f, "leaderboard") = "Most Fish"; },
     "not a leaderboard of proven runs"},
    {"no recording",
     [](Fields& f) { std::erase_if(f, [](auto& field) { return field.first == "recording"; }); },
     "garbled entry: no field recording"},
    {"a field twice", [](Fields& f) { f.emplace_back("score", "1"); },
     "garbled entry: a field given twice"},
};

TEST_F(VerifiedLeaderboardTest, TamperedOrBrokenRunsAreRefusedWithTheirReasonAndWriteNothing) {
  std::map<std::string, const Tampering*> byId;
  int player = 100;
  for (const Tampering& tampering : kTamperings) {
    for (const Fields& run : honest) {
      Fields fields = run;
      tampering.edit(fields);
      byId[Submit(fields, Player(player++))] = &tampering;
    }
  }
  Fields garbledId = honest[0];
  std::string badPlayerEntry = Submit(garbledId, "not-a-player-id");
  Verify();
  EXPECT_EQ(redis->Command({"ZCARD", kBoardKey}).integer, 0) << "a refused run wrote a score";
  EXPECT_EQ(redis->Command({"HLEN", "floe:players"}).integer, 0) << "a refused run wrote a name";
  auto rejected = Rejected();
  EXPECT_EQ(rejected.size(), byId.size() + 1);
  for (auto& [id, tampering] : byId) {
    ASSERT_TRUE(rejected.count(id)) << tampering->name << " was not refused";
    EXPECT_EQ(rejected[id].rfind(tampering->reason, 0), 0u)
        << tampering->name << ": " << rejected[id];
  }
  EXPECT_EQ(rejected[badPlayerEntry], "garbled entry: the player id is not one");
}

TEST_F(VerifiedLeaderboardTest, AnotherBuildsRunIsLeftForItsOwnVerifiers) {
  Fields fields = honest[0];
  Field(fields, "build") = "0123456789ab";
  std::string id = Submit(fields, Player(7));
  Verify();
  EXPECT_EQ(redis->Command({"ZCARD", kBoardKey}).integer, 0);
  EXPECT_EQ(redis->Command({"XLEN", "floe:rejected"}).integer, 0);
  RedisReply left = redis->Command({"XRANGE", kStream, "-", "+"});
  ASSERT_EQ(left.elements.size(), 1u) << "the entry stays for a verifier of its build";
  EXPECT_EQ(left.elements[0].elements[0].text, id);
}

// An entry whose reply is past what a verifier reads (a field of over a megabyte) cannot stop
// the stream: it is refused by its id, and the runs behind it are still proven.
TEST_F(VerifiedLeaderboardTest, AnEntryTooLargeToReadIsRefusedAndTheStreamGoesOn) {
  Fields huge = honest[0];
  Field(huge, "recording") += std::string(3 << 19, '#');
  std::string hugeId = Submit(huge, Player(8));
  Submit(honest[1], Player(9));
  Verify();
  EXPECT_EQ(Rejected()[hugeId], "garbled entry: larger than a verifier reads");
  EXPECT_EQ(redis->Command({"ZSCORE", kBoardKey, Player(9)}).text, Field(honest[1], "score"));
  EXPECT_EQ(redis->Command({"ZCARD", kBoardKey}).integer, 1);
}

// Workers that share the stream verify every entry once: each refused entry is in
// floe:rejected once, and the board is what one worker alone writes.
TEST_F(VerifiedLeaderboardTest, WorkersSideBySideVerifyEachEntryOnce) {
  std::vector<std::string> forged;
  for (int i = 0; i < 12; ++i) {
    Fields fields = honest[i % 2];
    Submit(fields, Player(200 + i));
    Field(fields, "score") = std::to_string(std::stoi(Field(fields, "score")) + 1000);
    forged.push_back(Submit(fields, Player(300 + i)));
  }
  auto a = test::RunCommand("(" + test::FloeBinary() +
                            " verify --drain --consumer a --leaderboard " + redis->Url() + " & " +
                            test::FloeBinary() + " verify --drain --consumer b --leaderboard " +
                            redis->Url() + " & wait) 2>/dev/null");
  EXPECT_EQ(redis->Command({"ZCARD", kBoardKey}).integer, 12);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(redis->Command({"ZSCORE", kBoardKey, Player(200 + i)}).text,
              Field(honest[i % 2], "score"));
  EXPECT_EQ(redis->Command({"XLEN", "floe:rejected"}).integer, 12) << a.output;
  auto rejected = Rejected();
  for (auto& id : forged) EXPECT_TRUE(rejected.count(id)) << id;
}

}  // namespace
}  // namespace floe
