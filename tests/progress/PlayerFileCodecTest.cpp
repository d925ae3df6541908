// The player file's codec: records read back as written, the bytes it writes are the bytes the
// game has always written (recorded in tests/progress/written, and the seeds of the save
// reader's corpus written again), and a valid stream laid out otherwise still reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "nrbf/NrbfError.h"
#include "nrbf/NrbfOutput.h"
#include "nrbf/NrbfRecordView.h"
#include "platform/io/ResourcePath.h"
#include "progress/CampaignDataCodec.h"
#include "progress/PlayerDataCodec.h"
#include "progress/SaveFixture.h"
#include "progress/SaveFormat.h"
#include "progress/SaveRecordJson.h"
#include "quests/CollectGoal.h"
#include "quests/IceSnapGoal.h"

namespace floe {
namespace {

using testing::SampleQuests;
namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path Source(const char* folder) {
  return fs::path(ResourcePath::SourceDir()) / folder;
}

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

TEST_P(PlayerFileCodecTest, TheRecordReadsBackFromTheBytesTheGameHasAlwaysWritten) {
  PlayerData record = GetParam().make();
  std::vector<uint8_t> bytes = PlayerDataCodec::Encode(record);
  fs::path recorded = Source("tests/progress/written") / (std::string(GetParam().name) + ".qelm");
  EXPECT_EQ(bytes, Bytes(recorded)) << recorded;
  EXPECT_EQ(AsJson(PlayerDataCodec::Decode(bytes)), AsJson(record));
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

// The seed decoded and written again by the codec of its root record.
std::vector<uint8_t> WrittenAgain(const std::vector<uint8_t>& seed) {
  NrbfGraph graph = SaveFormat::AnyReader().Read(seed);
  if (NrbfRecordView::ClassNameOf(graph, graph.root) == "PlayerData") {
    return PlayerDataCodec::Encode(PlayerDataCodec::FromGraph(graph, graph.root));
  }
  return CampaignDataCodec::Encode(CampaignDataCodec::FromGraph(graph, graph.root));
}

// The seeds are files the game and the formatter wrote; each is written again to its own bytes.
TEST(SaveFileBytesTest, EverySeedOfTheSaveCorpusIsWrittenAgainByteForByte) {
  int seeds = 0;
  for (const auto& entry : fs::directory_iterator(Source("tests/fuzz/corpus/save"))) {
    std::vector<uint8_t> seed = Bytes(entry.path());
    EXPECT_EQ(WrittenAgain(seed), seed) << entry.path().filename();
    ++seeds;
  }
  EXPECT_GE(seeds, 7);
}

TEST(PlayerFileReaderTest, AValidStreamLaidOutOtherwiseIsRead) {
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
  EXPECT_EQ(AsJson(PlayerDataCodec::Decode(orphan)), AsJson(WithQuests()));
}

TEST(PlayerFileReaderTest, ADanglingReferenceOrACutFileIsRefused) {
  std::vector<uint8_t> file = PlayerDataCodec::Encode(WithQuests());
  // A reference renumbered to an object that never comes.
  size_t at = ReferenceTo(file, 7);  // the first quest
  ASSERT_LT(at, file.size());
  std::vector<uint8_t> dangling = file;
  dangling[at + 3] = 2;
  EXPECT_THROW(PlayerDataCodec::Decode(dangling), NrbfError);
  for (size_t size = 0; size < file.size(); size += 7) {
    std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_THROW(PlayerDataCodec::Decode(cut), NrbfError) << size;
  }
}

}  // namespace
}  // namespace floe
