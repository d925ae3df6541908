// The player file's two paths agree: the direct writer writes the bytes of the graph writer,
// and the one-pass reader reads what the general reader reads, falling back to it for any
// stream laid out otherwise and never reading one the general reader refuses.

#include <gtest/gtest.h>

#include "nrbf/NrbfError.h"
#include "nrbf/NrbfOutput.h"
#include "progress/PlayerDataCodec.h"
#include "progress/PlayerFileReader.h"
#include "progress/SaveFixture.h"
#include "progress/SaveRecordJson.h"
#include "quests/CollectGoal.h"
#include "quests/IceSnapGoal.h"

namespace floe {
namespace {

using testing::SampleQuests;

std::string AsJson(const PlayerData& data) {
  return SaveRecordJson::ToJson(data).dump();
}

struct RecordCase {
  const char* name;
  PlayerData (*make)();
};

PlayerData WithQuests() {
  PlayerData data = PlayerData::Default();
  data.activeQuests = SampleQuests();
  return data;
}

// Null quests, a quest without reward, null goals and null strings, shared texts, and a goal
// list past its first capacity.
PlayerData WithNulls() {
  PlayerData data = WithQuests();
  auto& quests = *data.activeQuests;
  quests[0]->Reward = nullptr;
  quests[0]->QuestName = std::nullopt;
  quests[1]->Goals.push_back(nullptr);
  quests[1]->Description = quests[1]->QuestName;
  for (int i = 0; i < 6; ++i) {
    quests[2]->Goals.push_back(std::make_shared<IceSnapGoal>("Snap 40 ice blocks", false, i, 40));
  }
  quests[2]->Goals.back()->Description = std::nullopt;
  quests.insert(quests.begin() + 1, 2, nullptr);
  return data;
}

PlayerData Empty() {
  PlayerData data;
  data.activeQuests.emplace();
  return data;
}

PlayerData Texts() {
  PlayerData data = PlayerData::Default();
  auto quest = std::make_shared<QuestSaving>();
  quest->QuestName = "Pingüino «ñ» — 雪 🐧";
  quest->Description = std::string(300, 'x');
  quest->Goals.push_back(std::make_shared<CollectGoal>(3, "", true, 7, 9));
  data.activeQuests = std::vector<std::shared_ptr<QuestSaving>>{quest};
  return data;
}

const RecordCase kRecords[] = {
    {"Default", [] { return PlayerData::Default(); }},
    {"WithQuests", WithQuests},
    {"WithNulls", WithNulls},
    {"Empty", Empty},
    {"Texts", Texts},
};

class PlayerFileCodecTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(PlayerFileCodecTest, TheDirectPathsAgreeWithTheGraphPaths) {
  PlayerData record = GetParam().make();
  std::vector<uint8_t> bytes = PlayerDataCodec::Encode(record);
  EXPECT_EQ(bytes, PlayerDataCodec::EncodeThroughGraph(record));
  auto fast = PlayerFileReader::TryRead(bytes);
  ASSERT_TRUE(fast.has_value()) << "our own file is read in one pass";
  EXPECT_EQ(AsJson(*fast), AsJson(record));
  EXPECT_EQ(AsJson(PlayerDataCodec::DecodeThroughGraph(bytes)), AsJson(record));
}

INSTANTIATE_TEST_SUITE_P(Records, PlayerFileCodecTest, ::testing::ValuesIn(kRecords),
                         [](const auto& info) { return std::string(info.param.name); });

// The file with `change` made to it.
std::vector<uint8_t> Changed(std::vector<uint8_t> bytes,
                             void (*change)(std::vector<uint8_t>& bytes)) {
  change(bytes);
  return bytes;
}

// Offset of the first reference record to `id` (type 9, then the id).
size_t ReferenceTo(const std::vector<uint8_t>& bytes, uint8_t id) {
  for (size_t i = 0; i + 4 < bytes.size(); ++i) {
    if (bytes[i] == 9 && bytes[i + 1] == id && bytes[i + 2] == 0 && bytes[i + 3] == 0 &&
        bytes[i + 4] == 0) {
      return i;
    }
  }
  return bytes.size();
}

TEST(PlayerFileReaderTest, AValidStreamLaidOutOtherwiseIsReadByTheGeneralReader) {
  std::vector<uint8_t> file = PlayerDataCodec::Encode(WithQuests());
  // An object nothing refers to, before the message end: valid, but not the formatter's way.
  std::vector<uint8_t> orphan = Changed(file, [](std::vector<uint8_t>& bytes) {
    NrbfOutput extra;
    extra.Record(NrbfRecordType::BinaryObjectString);
    extra.I32(999);
    extra.String("left over");
    std::vector<uint8_t> record = extra.Take();
    bytes.insert(bytes.end() - 1, record.begin(), record.end());
  });
  EXPECT_FALSE(PlayerFileReader::TryRead(orphan).has_value());
  EXPECT_EQ(AsJson(PlayerDataCodec::Decode(orphan)), AsJson(WithQuests()));
}

TEST(PlayerFileReaderTest, NothingTheGeneralReaderRefusesIsReadInOnePass) {
  std::vector<uint8_t> file = PlayerDataCodec::Encode(WithQuests());
  ASSERT_TRUE(PlayerFileReader::TryRead(file).has_value());
  // A reference renumbered to an object that never comes (found by fuzzing: the one-pass
  // reader once took the next record of the right kind, whatever its id).
  size_t at = ReferenceTo(file, 7);  // the first quest
  ASSERT_LT(at, file.size());
  std::vector<uint8_t> dangling = file;
  dangling[at + 3] = 2;
  EXPECT_FALSE(PlayerFileReader::TryRead(dangling).has_value());
  EXPECT_THROW(PlayerDataCodec::Decode(dangling), NrbfError);
  // And every cut of the file.
  for (size_t size = 0; size < file.size(); size += 7) {
    std::vector<uint8_t> cut(file.begin(), file.begin() + size);
    EXPECT_FALSE(PlayerFileReader::TryRead(cut).has_value()) << size;
  }
}

}  // namespace
}  // namespace floe
