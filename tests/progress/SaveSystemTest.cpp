// The save system over real files in a temporary data directory: the default file, argument
// mapping, interrupted and killed saves, unreadable files with and without a good backup, and a
// data directory that cannot be written.

#include "progress/SaveSystem.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/scene/BackgroundWriter.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneRegistry.h"
#include "progress/CampaignDataCodec.h"
#include "progress/PlayerDataCodec.h"
#include "progress/SaveFixture.h"
#include "progress/SaveRecordJson.h"
#include "support/TestFiles.h"

namespace floe {
namespace {

using test::ReadBytes;
using test::WriteBytes;
using Json = SaveRecordJson::Json;

Json AsJson(const std::optional<PlayerData>& data) {
  return data ? SaveRecordJson::ToJson(*data) : Json("nothing");
}

// Saves and waits for the writer, so that each save's predecessor becomes its backup.
void Save(const PlayerData& d) {
  SaveSystem::SaveData(d.fish, d.Gfish, d.lives, d.upgradesLevels, d.powerupUses, d.characters,
                       d.activeQuests, d.questsAssignedTime, d.lifeAssignedTime, d.specialCurrency,
                       d.finishedTutorial);
  BackgroundWriter::WaitForPendingWrites();
}

PlayerData Played(int32_t fish) {
  PlayerData data = PlayerData::Default();
  data.fish = fish;
  data.Gfish = fish / 2;
  data.lives = fish % 6;
  data.finishedTutorial = true;
  data.activeQuests = testing::SampleQuests();
  return data;
}

class SaveSystemTest : public testing::SaveFixture {};

TEST_F(SaveSystemTest, AMissingPlayerFileIsCreatedWithTheDefaultsAndRead) {
  auto data = SaveSystem::LoadData();
  ASSERT_TRUE(data);
  EXPECT_EQ(engine().log().lines().at(0).text, "Save file not found in " + PlayerPath());
  EXPECT_EQ(engine().log().lines().at(1).text, "Creating default file...");
  // The default record member by member: short arrays, 3 of each consumable, character 0 only.
  const Json defaults = Json::parse(R"({"$type":"PlayerData","fish":0,"Gfish":0,
      "finishedTutorial":false,"upgradesLevels":[0,0,0,0,0],"powerupUses":[3,3,3],
      "activeQuests":null,"questsAssignedTime":0,"characters":[true,false,false],
      "specialCurrency":0,"lifeAssignedTime":0,"lives":0})");
  EXPECT_EQ(AsJson(data), defaults);
  EXPECT_EQ(AsJson(ReadPlayer()), defaults) << "the file on disk holds the same record";

  engine().log().Clear();
  SaveSystem::LoadData();
  EXPECT_EQ(LoggedContaining("not found"), 0) << "the second read finds the file";
}

TEST_F(SaveSystemTest, EachArgumentLandsInItsOwnMember) {
  SaveSystem::SaveData(1, 12, 3, {1, 2, 3, 4, 5, 6}, {7, 8, 9},
                       {true, false, true, false, false, true, true}, testing::SampleQuests(), 111,
                       222, 44, false);
  PlayerData data = *SaveSystem::LoadData();
  EXPECT_EQ(data.fish, 1);
  EXPECT_EQ(data.Gfish, 12);
  EXPECT_EQ(data.lives, 3);
  EXPECT_EQ(data.upgradesLevels, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(data.powerupUses, (std::vector<int32_t>{7, 8, 9}));
  EXPECT_EQ(data.characters, (std::vector<bool>{true, false, true, false, false, true, true}));
  ASSERT_TRUE(data.activeQuests);
  EXPECT_EQ(data.activeQuests->size(), 3u);
  EXPECT_EQ(data.questsAssignedTime, 111u);
  EXPECT_EQ(data.lifeAssignedTime, 222u);
  EXPECT_EQ(data.specialCurrency, 44);
  EXPECT_FALSE(data.finishedTutorial);
}

TEST_F(SaveSystemTest, NullQuestArraysAndEntriesReadBackTheSame) {
  using Quests = std::optional<std::vector<std::shared_ptr<QuestSaving>>>;
  const Quests cases[] = {std::nullopt, Quests(std::in_place, 3), Quests(std::in_place)};
  for (const Quests& quests : cases) {
    PlayerData data = Played(5);
    data.activeQuests = quests;
    Save(data);
    EXPECT_EQ(AsJson(SaveSystem::LoadData()), AsJson(data));
  }
}

// The file as it is on disk this moment, without waiting for the writer.
std::vector<uint8_t> OnDiskNow(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A save is handed to the writer thread: a read at once sees it, and quitting or a scene
// change finds it on disk.
TEST_F(SaveSystemTest, ASaveReadsBackAtOnceAndIsOnDiskWhenTheSceneChangesOrTheGameQuits) {
  SceneRegistry::Global().Register("AfterTheSave", [] {});
  SaveSystem::LoadData();
  SaveSystem::SaveData(7, 0, 0, {}, {}, {}, std::nullopt, 0, 0, 0, true);
  EXPECT_EQ(SaveSystem::LoadData()->fish, 7);
  SaveSystem::SaveData(8, 0, 0, {}, {}, {}, std::nullopt, 0, 0, 0, true);
  SceneManager::LoadScene("AfterTheSave");
  engine().Frame(0.02f);
  EXPECT_EQ(PlayerDataCodec::Decode(OnDiskNow(PlayerPath())).fish, 8);
  SaveSystem::SaveData(9, 0, 0, {}, {}, {}, std::nullopt, 0, 0, 0, true);
  StopEngine();
  EXPECT_EQ(PlayerDataCodec::Decode(OnDiskNow(PlayerPath())).fish, 9);
  StartEngine();
}

// However far the writer has got, two saves in a row leave the second as the file and the
// first as its backup, as two saves written one after the other would.
TEST_F(SaveSystemTest, TwoSavesInARowLeaveTheFilesOfTwoSavesInTurn) {
  for (int round = 0; round < 20; ++round) {
    SaveSystem::SaveData(100 + round, 0, 0, {}, {}, {}, std::nullopt, 0, 0, 0, true);
    SaveSystem::SaveData(200 + round, 0, 0, {}, {}, {}, std::nullopt, 0, 0, 0, true);
    BackgroundWriter::WaitForPendingWrites();
    EXPECT_EQ(PlayerDataCodec::Decode(OnDiskNow(PlayerPath())).fish, 200 + round);
    EXPECT_EQ(PlayerDataCodec::Decode(OnDiskNow(PlayerPath() + ".bak")).fish, 100 + round);
  }
}

// A crash between any two steps of a save leaves a file that reads as the old or the new record,
// and nothing is taken for unreadable.
TEST_F(SaveSystemTest, ASaveInterruptedAtAnyStepLeavesTheOldOrTheNewRecord) {
  using Step = AtomicFile::Step;
  for (Step step :
       {Step::BackupOpen, Step::BackupWrite, Step::BackupSync, Step::BackupRename, Step::TempOpen,
        Step::TempWrite, Step::TempSync, Step::Rename, Step::DirectorySync}) {
    Save(Played(10));
    AtomicFile file(PlayerPath());
    file.StopAtForTesting(step);
    std::string error;
    EXPECT_FALSE(file.Replace(PlayerDataCodec::Encode(Played(20)), error));
    int32_t expected = step == Step::DirectorySync ? 20 : 10;
    EXPECT_EQ(AsJson(SaveSystem::LoadData()), AsJson(Played(expected)))
        << "stopped at step " << int(step);
    EXPECT_EQ(LoggedContaining("cannot be read"), 0);
  }
}

// A real process killed at random moments while it saves over and over.
TEST_F(SaveSystemTest, AProcessKilledWhileSavingLeavesAReadableRecord) {
  Save(Played(0));
  std::mt19937 random(7);
  for (int round = 0; round < 25; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int32_t fish = 1;; ++fish) Save(Played(fish));
    }
    usleep(std::uniform_int_distribution<useconds_t>(200, 20000)(random));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    auto data = SaveSystem::LoadData();
    ASSERT_TRUE(data);
    EXPECT_EQ(AsJson(data), AsJson(Played(data->fish))) << "round " << round;
  }
  EXPECT_EQ(LoggedContaining("cannot be read"), 0);
}

enum class Damage { Truncated, Empty, Overwritten, Foreign, Text };
enum class Backup { Good, None, Unreadable };

std::vector<uint8_t> Damaged(std::vector<uint8_t> bytes, Damage damage) {
  switch (damage) {
    case Damage::Truncated:
      bytes.resize(bytes.size() / 2);
      break;
    case Damage::Empty:
      bytes.clear();
      break;
    case Damage::Overwritten:
      std::fill(bytes.begin() + bytes.size() / 3, bytes.end() - bytes.size() / 3, 0xFF);
      break;
    case Damage::Foreign:
      bytes = CampaignDataCodec::Encode(CampaignData{4, {}});
      break;
    case Damage::Text:
      bytes.assign({'{', '"', 'f', 'i', 's', 'h', '"', ':', '9', '}'});
      break;
  }
  return bytes;
}

// An unreadable player file is moved aside with its bytes intact and reported; play goes on from
// the backup when it reads, else from the defaults, and the next start finds a readable file.
TEST_F(SaveSystemTest, AnUnreadableFileIsMovedAsideAndTheBackupOrTheDefaultsTakeOver) {
  for (Damage damage :
       {Damage::Truncated, Damage::Empty, Damage::Overwritten, Damage::Foreign, Damage::Text}) {
    for (Backup backup : {Backup::Good, Backup::None, Backup::Unreadable}) {
      SCOPED_TRACE("damage " + std::to_string(int(damage)) + ", backup " +
                   std::to_string(int(backup)));
      std::filesystem::remove_all(dataDir_);
      std::filesystem::create_directories(dataDir_);
      engine().log().Clear();
      Save(Played(10));
      Save(Played(20));  // the first becomes the backup
      std::vector<uint8_t> bad = Damaged(ReadBytes(PlayerPath()), damage);
      WriteBytes(PlayerPath(), bad);
      std::string backupPath = PlayerPath() + ".bak";
      if (backup == Backup::None) std::filesystem::remove(backupPath);
      if (backup == Backup::Unreadable) WriteBytes(backupPath, {1, 2, 3});

      auto data = SaveSystem::LoadData();
      bool fromBackup = backup == Backup::Good;
      EXPECT_EQ(AsJson(data), AsJson(fromBackup ? Played(10) : PlayerData::Default()));
      EXPECT_EQ(ReadBytes(PlayerPath() + ".unreadable-1"), bad);
      EXPECT_EQ(LoggedContaining("Save file " + PlayerPath() + " cannot be read", LogLevel::Error),
                1);
      EXPECT_EQ(LoggedContaining("moved to " + PlayerPath() + ".unreadable-1"), 1);
      EXPECT_EQ(LoggedContaining("Continuing from the backup"), fromBackup ? 1 : 0);
      EXPECT_EQ(Logged("Creating default file..."), !fromBackup);
      if (backup == Backup::Unreadable) {
        EXPECT_EQ(ReadBytes(backupPath + ".unreadable-1"), (std::vector<uint8_t>{1, 2, 3}));
      }
      EXPECT_EQ(AsJson(ReadPlayer()), AsJson(data)) << "the file reads again";
    }
  }
}

TEST_F(SaveSystemTest, AMissingFileWithAGoodBackupComesBackFromTheBackup) {
  Save(Played(10));
  Save(Played(20));
  std::filesystem::remove(PlayerPath());
  EXPECT_EQ(AsJson(SaveSystem::LoadData()), AsJson(Played(10)));
  EXPECT_FALSE(Logged("Creating default file..."));
  // The restore is said, so a player who deleted only the file learns why progress came back.
  EXPECT_TRUE(Logged("Save file not found; restored " + PlayerPath() + " from the backup " +
                     PlayerPath() + ".bak"));
  EXPECT_EQ(AsJson(ReadPlayer()), AsJson(Played(10)));
}

// Nothing can be written: the defaults and every later save live in memory, with one warning,
// and a read never tries again without end.
TEST_F(SaveSystemTest, AnUnwritableDataDirectoryKeepsTheRecordInMemoryWithOneWarning) {
  UseUnwritableDataDir();
  EXPECT_EQ(AsJson(SaveSystem::LoadData()), AsJson(PlayerData::Default()));
  for (int32_t fish = 1; fish <= 3; ++fish) Save(Played(fish));
  EXPECT_EQ(AsJson(SaveSystem::LoadData()), AsJson(Played(3)));
  EXPECT_EQ(LoggedContaining("Cannot write the save file", LogLevel::Warning), 1);
  EXPECT_EQ(engine().log().Count("Creating default file..."), 1);
}

// A directory where the backup or its staging copy would go keeps no save from being written:
// the file is replaced atomically all the same, and one warning says the backup was not kept.
TEST_F(SaveSystemTest, ABlockedBackupDoesNotBlockTheSave) {
  for (const char* blocked : {".bak", ".bak.tmp"}) {
    SCOPED_TRACE(blocked);
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    engine().log().Clear();
    Save(Played(10));
    std::filesystem::remove(PlayerPath() + ".bak");
    std::filesystem::create_directories(PlayerPath() + blocked + "/inside");
    for (int32_t fish : {20, 30}) {
      Save(Played(fish));
      EXPECT_EQ(AsJson(ReadPlayer()), AsJson(Played(fish)));
      EXPECT_EQ(AsJson(SaveSystem::LoadData()), AsJson(Played(fish)));
    }
    EXPECT_EQ(
        LoggedContaining("Cannot keep the backup " + PlayerPath() + ".bak", LogLevel::Warning), 1);
    EXPECT_EQ(LoggedContaining("Cannot write the save file"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(PlayerPath() + blocked + "/inside"));
    EXPECT_FALSE(std::filesystem::exists(PlayerPath() + ".tmp")) << "no staging file is left";
  }
}

// A backup that does not read as a save is content nobody has looked at: the next save moves it
// aside, bytes intact, and then keeps the good content as the backup.
TEST_F(SaveSystemTest, ABackupThatDoesNotReadIsSetAsideNotOverwritten) {
  Save(Played(10));
  Save(Played(20));
  const std::vector<uint8_t> bad = {1, 2, 3};
  WriteBytes(PlayerPath() + ".bak", bad);
  Save(Played(30));
  EXPECT_EQ(ReadBytes(PlayerPath() + ".bak.unreadable-1"), bad);
  EXPECT_EQ(AsJson(ReadPlayer()), AsJson(Played(30)));
  std::filesystem::remove(PlayerPath());
  EXPECT_EQ(AsJson(SaveSystem::LoadData()), AsJson(Played(20))) << "the backup is the last save";
  EXPECT_EQ(
      LoggedContaining("Save backup " + PlayerPath() + ".bak does not read as a save; moved to " +
                           PlayerPath() + ".bak.unreadable-1",
                       LogLevel::Error),
      1);
}

TEST_F(SaveSystemTest, TheCampaignFileRoundTripsAndAnUnreadableOneIsMovedAside) {
  EXPECT_FALSE(SaveSystem::LoadCampaign()) << "no campaign file yet";
  CampaignData data{SaveSystem::campaignVersion,
                    {std::make_shared<Level>(1, "Tutorial1", true, 3, false)}};
  SaveSystem::SaveCampaign(data);
  auto read = SaveSystem::LoadCampaign();
  ASSERT_TRUE(read);
  EXPECT_EQ(SaveRecordJson::ToJson(*read), SaveRecordJson::ToJson(data));

  std::filesystem::remove(DataFile("campaignData1.qelm.bak"));
  WriteBytes(DataFile("campaignData1.qelm"), PlayerDataCodec::Encode(Played(1)));
  EXPECT_FALSE(SaveSystem::LoadCampaign());
  EXPECT_TRUE(std::filesystem::exists(DataFile("campaignData1.qelm.unreadable-1")));
}

}  // namespace
}  // namespace floe
