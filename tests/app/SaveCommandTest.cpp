// `floe save dump | write | check` over real files: the JSON shape of both records, the exit
// status and the message for files that are not readable saves or JSON that is not a record.

#include "app/SaveCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "nrbf/NrbfClassBuilder.h"
#include "nrbf/NrbfWriter.h"
#include "progress/PlayerDataCodec.h"
#include "progress/SaveRecordJson.h"
#include "support/TestFiles.h"

namespace floe {
namespace {

using Json = SaveRecordJson::Json;
using test::ReadBytes;
using test::ScratchDir;
using test::WriteBytes;

struct Outcome {
  int status;
  std::string out, err;
};

Outcome Save(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  int status = RunSaveCommand(args, in, out, err);
  return {status, out.str(), err.str()};
}

// The two records of the command's documentation, as they are written there.
const char* const kDocumentedRecords[] = {
    R"({"$type":"PlayerData","fish":12,"Gfish":3,"finishedTutorial":true,)"
    R"("upgradesLevels":[0,0,0,0,0,0],"powerupUses":[3,3,3],"activeQuests":[{"$type":)"
    R"("QuestSaving","Goals":[{"$type":"CollectGoal","CollectibleID":0,"currentAmount":5,)"
    R"("Description":"Collect 25 fish","Completed":false,"RequiredAmount":25}],"QuestName":)"
    R"("CollectFishQuestEasy","Description":"Collect 25 fish","Reward":{"$type":"ItemReward",)"
    R"("Fish":100,"GFish":0,"Powerups":[0,0,0]},"Completed":false},null,null],)"
    R"("questsAssignedTime":638700000000000000,"characters":[true,false,false],)"
    R"("specialCurrency":0,"lifeAssignedTime":0,"lives":5})",
    R"({"$type":"CampaignData","campaignVersion":4,"levels":[{"$type":"Level","ID":1,)"
    R"("LevelName":"Tutorial1","Completed":false,"Stars":0,"Locked":false,"AwardsGiven":0}]})",
};

TEST(SaveCommandTest, WrittenRecordsDumpAsTheSameJsonAndCheckAsReadable) {
  ScratchDir dir;
  for (const char* text : kDocumentedRecords) {
    Json record = Json::parse(text);
    std::string type = record["$type"];
    SCOPED_TRACE(type);
    std::string path = dir.File(type + ".qelm");
    Outcome wrote = Save({"write", path}, text);
    ASSERT_EQ(wrote.status, 0) << wrote.err;
    Outcome dumped = Save({"dump", path});
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    EXPECT_EQ(Json::parse(dumped.out), record);
    Outcome checked = Save({"check", path});
    EXPECT_EQ(checked.status, 0) << checked.err;
    EXPECT_NE(checked.out.find("readable " + type), std::string::npos) << checked.out;
  }
}

// A root record of a class that no save file holds.
std::vector<uint8_t> ForeignStream() {
  NrbfGraph graph;
  graph.root =
      NrbfClassBuilder(graph, "System.Diagnostics.Process", "System").Int32("x", 1).Build();
  return NrbfWriter().Write(graph);
}

TEST(SaveCommandTest, FilesThatAreNotReadableSavesFailWithTheReason) {
  ScratchDir dir;
  std::vector<uint8_t> good = PlayerDataCodec::Encode(PlayerData::Default());
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;  // empty with `missing`: no file at all
    bool missing;
    const char* reason;
  };
  const Case cases[] = {
      {"missing", {}, true, "cannot open"},
      {"empty", {}, false, "not a readable save file"},
      {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2), false,
       "not a readable save file"},
      {"text", {'{', '}'}, false, "no header"},
      {"foreign class", ForeignStream(), false, "'System.Diagnostics.Process' is not accepted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = dir.File(std::string(c.name) + ".qelm");
    if (!c.missing) WriteBytes(path, c.bytes);
    for (const char* verb : {"check", "dump"}) {
      Outcome run = Save({verb, path});
      EXPECT_EQ(run.status, 1) << verb;
      EXPECT_TRUE(run.out.empty()) << verb << ": " << run.out;
      EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
      EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
  }
}

// A directory or a device is refused by name, and a file far larger than any save unread.
TEST(SaveCommandTest, WhatIsNoFileOrFarTooLargeIsRefusedUnread) {
  ScratchDir dir;
  std::string huge = dir.File("huge.qelm");
  WriteBytes(huge, std::vector<uint8_t>(5 * 1024 * 1024, 0));
  struct Case {
    std::string path;
    const char* reason;
  };
  for (const Case& c : {Case{dir.Path(), "the file is a directory"},
                        Case{"/dev/zero", "the file is not a regular file"},
                        Case{huge, "the file is larger than 4194304 bytes"}}) {
    for (const char* verb : {"check", "dump"}) {
      Outcome run = Save({verb, c.path});
      EXPECT_EQ(run.status, 1) << verb << " " << c.path;
      EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
  }
}

TEST(SaveCommandTest, JsonThatIsNotARecordIsRefusedAndNothingIsWritten) {
  ScratchDir dir;
  Json player = Json::parse(kDocumentedRecords[0]);
  auto with = [&](const char* member, Json value) {
    Json changed = player;
    changed[member] = std::move(value);
    return changed.dump();
  };
  struct Case {
    std::string input;
    const char* reason;
  };
  const Case cases[] = {
      {"{not json", "parse"},
      {R"({"fish":1})", "\"$type\""},
      {with("$type", "Shop"), "\"$type\""},
      {with("fish", "twelve"), "PlayerData.fish: expected an integer"},
      {with("fish", 4294967296), "PlayerData.fish: out of range"},
      {with("lives", nullptr), "PlayerData.lives: expected an integer"},
      {with("questsAssignedTime", -1), "PlayerData.questsAssignedTime: expected an unsigned"},
      {with("characters", Json::array({1})), "PlayerData.characters: expected an array of true"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    std::string path = dir.File("refused.qelm");
    Outcome run = Save({"write", path}, c.input);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST(SaveCommandTest, AWriteOverAnExistingSaveKeepsThePreviousAsBackup) {
  ScratchDir dir;
  std::string path = dir.File("player.qelm");
  std::vector<uint8_t> before = PlayerDataCodec::Encode(PlayerData::Default());
  WriteBytes(path, before);
  ASSERT_EQ(Save({"write", path}, kDocumentedRecords[0]).status, 0);
  EXPECT_EQ(ReadBytes(path + ".bak"), before);
  EXPECT_EQ(PlayerDataCodec::Decode(ReadBytes(path)).fish, 12);
}

TEST(SaveCommandTest, AnythingButAVerbAndOneFileShowsTheUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {}, {"dump"}, {"check", "a", "b"}, {"print", "a"}};
  for (const auto& args : cases) {
    Outcome run = Save(args);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args);
    EXPECT_NE(run.err.find("usage: floe save dump FILE"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace floe
