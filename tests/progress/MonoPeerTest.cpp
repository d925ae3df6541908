// Checks the save files against Mono's binary formatter: the peer program under mono/ defines
// the same record classes, writes a set of case files, and prints any file as JSON. Our reader
// must read the formatter's files, the formatter must read ours, and for the same records both
// sides must produce the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/LongLivedObjects.h"
#include "app/SaveCommand.h"
#include "pickups/ICollectible.h"
#include "platform/io/ResourcePath.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneRegistry.h"
#include "progress/SaveRecordJson.h"
#include "quests/QuestManager.h"
#include "run/IPlayer.h"
#include "run/InGameEvents.h"
#include "support/TestFiles.h"

namespace floe {
namespace {

using test::ReadBytes;
using test::RunCommand;
using Json = SaveRecordJson::Json;

const char* const kCases[] = {
    "player-defaults",        "player-full",    "player-nulls",
    "player-tutorial-quests", "player-strings", "player-extremes",
    "campaign-latest",        "campaign-v2",    "campaign-empty",
};

// Offset of the first byte that differs (or where one ends early), -1 when equal.
long FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  auto [mismatch, ignored] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (mismatch == a.end() && a.size() == b.size()) return -1;
  return static_cast<long>(mismatch - a.begin());
}

constexpr int64_t kDrawTicks = 638700000000000000;  // the draw time of the peer's full file

struct Pickup : ICollectible {
  explicit Pickup(int id) : id(id) {}
  int ID() const override { return id; }
  void Collect() override {}
  int id;
};

struct Runner : IPlayer {
  int Distance() const override { return 40; }
  void SetDistance(int) override {}
  void Die() override {}
};

// The game started on a data directory: the long-lived objects, then an empty scene.
std::unique_ptr<Engine> StartGame(const std::string& dataDir) {
  std::filesystem::create_directories(dataDir);
  EngineOptions options;
  options.dataDir = dataDir;
  options.seed = 7;
  options.clockTicks = kDrawTicks + 60LL * 60 * 10'000'000;  // an hour after the draw
  auto engine = std::make_unique<Engine>(options);
  CreateLongLivedObjects();
  SceneRegistry::Global().Register("Empty", [] {});
  engine->LoadSceneNow("Empty");
  return engine;
}

void PlaySeconds(Engine& engine, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 50); ++i) engine.Frame(0.02f);
}

class MonoPeerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new test::ScratchDir();
    std::filesystem::create_directories(dir_->File("formatter"));
    std::filesystem::create_directories(dir_->File("ours"));
    if (RunCommand("command -v mcs >/dev/null && command -v mono >/dev/null").status != 0) {
      setupError_ =
          "mcs or mono is missing: install mono-mcs and mono-runtime "
          "(tools/install-deps.sh test)";
      return;
    }
    std::string sources = ResourcePath::SourceDir() + "/tests/progress/mono/";
    auto built = RunCommand("mcs -nologo -out:" + dir_->File("Floe.exe") + " " + sources +
                            "SaveRecords.cs " + sources + "SavePeer.cs 2>&1");
    if (built.status != 0) {
      setupError_ = "the peer does not compile:\n" + built.output;
      return;
    }
    auto written = Peer("write-cases " + dir_->File("formatter"));
    if (written.status != 0) setupError_ = "the peer cannot write its cases";
  }

  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

  void SetUp() override { ASSERT_TRUE(setupError_.empty()) << setupError_; }

  static test::CommandResult Peer(const std::string& args) {
    return RunCommand("mono " + dir_->File("Floe.exe") + " " + args);
  }

  static std::string CaseFile(const std::string& side, const std::string& name) {
    return dir_->File(side + "/" + name + ".qelm");
  }

  // The peer's JSON for each case file of one side, in case order.
  static std::vector<Json> PeerDumps(const std::string& side) {
    std::string args = "dump";
    for (const char* name : kCases) args += " " + CaseFile(side, name);
    auto result = Peer(args);
    EXPECT_EQ(result.status, 0) << "the formatter could not read the files of " << side;
    std::vector<Json> dumps;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) dumps.push_back(Json::parse(line));
    return dumps;
  }

  static Json OurDump(const std::string& path) {
    std::istringstream in;
    std::ostringstream out, err;
    int status = RunSaveCommand({"dump", path}, in, out, err);
    EXPECT_EQ(status, 0) << err.str();
    return status == 0 ? Json::parse(out.str()) : Json();
  }

  static void OurWrite(const std::string& path, const Json& record) {
    std::istringstream in(record.dump());
    std::ostringstream out, err;
    EXPECT_EQ(RunSaveCommand({"write", path}, in, out, err), 0) << err.str();
  }

  static test::ScratchDir* dir_;
  static std::string setupError_;
};

test::ScratchDir* MonoPeerTest::dir_ = nullptr;
std::string MonoPeerTest::setupError_;

TEST_F(MonoPeerTest, WeReadWhatTheFormatterWrote) {
  std::vector<Json> expected = PeerDumps("formatter");
  ASSERT_EQ(expected.size(), std::size(kCases));
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(OurDump(CaseFile("formatter", kCases[i])), expected[i]) << kCases[i];
  }
}

TEST_F(MonoPeerTest, TheFormatterReadsWhatWeWroteAndWeWriteItsBytes) {
  for (const char* name : kCases)
    OurWrite(CaseFile("ours", name), OurDump(CaseFile("formatter", name)));
  std::vector<Json> theirs = PeerDumps("ours");
  ASSERT_EQ(theirs.size(), std::size(kCases));
  for (size_t i = 0; i < theirs.size(); ++i) {
    EXPECT_EQ(theirs[i], OurDump(CaseFile("formatter", kCases[i]))) << kCases[i];
    EXPECT_EQ(FirstDifference(ReadBytes(CaseFile("ours", kCases[i])),
                              ReadBytes(CaseFile("formatter", kCases[i]))),
              -1)
        << kCases[i] << ": our bytes differ from the formatter's from this offset on";
  }
}

// The rotation's own quests, live: drawn at a first start, counted from the run's events and
// saved by the progress store; the formatter reads the file as we do.
TEST_F(MonoPeerTest, TheFormatterReadsAFileWithLiveQuests) {
  std::string dataDir = dir_->File("live");
  auto engine = StartGame(dataDir);
  PlaySeconds(*engine, 1.2f);
  ASSERT_EQ(QuestManager::instance->Quests().size(), 3u);
  Pickup fish(0), snowflake(1);
  Runner runner;
  for (int i = 0; i < 30; ++i) InGameEvents::ItemCollected(fish);
  for (int i = 0; i < 4; ++i) InGameEvents::ItemCollected(snowflake);
  for (int i = 0; i < 45; ++i) InGameEvents::IceBlockSnapped();
  InGameEvents::GameOver(runner);
  QuestManager::instance->UpdateQuests();  // the end of the run saves

  std::string path = dataDir + "/newPlayerData.qelm";
  auto dumped = Peer("dump " + path);
  ASSERT_EQ(dumped.status, 0) << "the formatter could not read the live file";
  Json theirs = Json::parse(dumped.output);
  EXPECT_EQ(theirs, OurDump(path));
  const auto& live = QuestManager::instance->Quests();
  ASSERT_EQ(theirs["activeQuests"].size(), live.size());
  for (size_t i = 0; i < live.size(); ++i) {
    const Json& quest = theirs["activeQuests"][i];
    EXPECT_EQ(quest["QuestName"], live[i]->QuestName);
    EXPECT_EQ(quest["Completed"], live[i]->Completed);
    EXPECT_EQ(quest["Reward"]["Fish"], live[i]->Reward->Fish);
    EXPECT_EQ(quest["Goals"][0]["currentAmount"], live[i]->Goals[0]->CurrentAmount());
    EXPECT_EQ(quest["Goals"][0]["$type"], live[i]->Goals[0]->ClassName());
  }
  EXPECT_EQ(theirs["questsAssignedTime"], QuestManager::instance->QuestsAssignedTime);
}

// The formatter's full file, an hour into its period: its quests come back with every saved
// goal, the powerup goal and a quest of five goals among them, and the first goal decides.
TEST_F(MonoPeerTest, QuestsTheFormatterWroteAreRestored) {
  std::string dataDir = dir_->File("restored");
  std::filesystem::create_directories(dataDir);
  std::filesystem::copy_file(CaseFile("formatter", "player-full"), dataDir + "/newPlayerData.qelm");
  auto engine = StartGame(dataDir);
  const auto& quests = QuestManager::instance->Quests();
  ASSERT_EQ(quests.size(), 3u);
  EXPECT_EQ(quests[0]->QuestName, "CollectFishQuestEasy");
  EXPECT_EQ(quests[1]->QuestName, "DistanceQuestMedium");
  EXPECT_EQ(quests[2]->QuestName, "PlayGamesQuestHard");
  EXPECT_EQ(quests[0]->Goals.size(), 3u) << "two saved goals, then a fresh one";
  EXPECT_EQ(quests[2]->Goals.size(), 6u);
  EXPECT_EQ(quests[0]->Goals[0]->CurrentAmount(), 5);
  PlaySeconds(*engine, 1.2f);
  EXPECT_FALSE(quests[0]->Completed);
  EXPECT_TRUE(quests[1]->Completed) << "160 of 150";
  EXPECT_FALSE(quests[2]->Completed) << "the saved flag is not read back: the first goal decides";
  EXPECT_EQ(quests[1]->Reward->GFish, 0) << "the reward comes from the kind, not the file";
}

}  // namespace
}  // namespace floe
