// The level progression over real campaign files in a temporary data directory: the new
// campaign, files of older versions written by Mono's formatter and brought up to date, the
// level operations, starting a level with and without lives, and the recovery of the file.

#include "progress/LevelController.h"

#include <filesystem>
#include <sstream>

#include "app/LongLivedObjects.h"
#include "app/SaveCommand.h"
#include "platform/scene/BackgroundWriter.h"
#include "platform/scene/SceneManager.h"
#include "progress/CampaignDataCodec.h"
#include "progress/GameManager.h"
#include "progress/MonoPeer.h"
#include "progress/SaveFixture.h"
#include "progress/SaveRecordJson.h"
#include "progress/SaveSystem.h"
#include "support/TestFiles.h"

namespace floe {
namespace {

using Json = SaveRecordJson::Json;

// Stands in for the campaign map's manager: counts the calls by name it receives.
class LivesButtonsProbe : public Component {
 public:
  // Called is bound to the message name itself, so a message sent to this component's object under
  // that name adds one to calls, which the tests then read.
  LivesButtonsProbe() { RegisterMessage("SetLivesButtonsDisplay", &LivesButtonsProbe::Called); }
  void Called() { ++calls; }
  int calls = 0;
};

// Wraps a copy of the level in a campaign of one and takes entry 0 of its JSON, so a single level
// has the same shape as an entry of Levels(). The version 0 is a filler that the result drops.
Json LevelJson(const Level& level) {
  return SaveRecordJson::ToJson(CampaignData{0, {std::make_shared<Level>(level)}})["levels"][0];
}

// A test puts its campaign and player files in place before Start, because the controller takes
// its levels from disk while the game starts. Whatever is changed after that reaches the file
// through a save.
class LevelControllerTest : public testing::SaveFixture {
 protected:
  std::string CampaignPath() const { return DataFile("campaignData1.qelm"); }

  // Starts the game as main does and opens an empty scene.
  LevelController& Start() {
    CreateLongLivedObjects();
    LoadScene("Empty", [] {});
    EXPECT_NE(LevelController::instance, nullptr);
    return *LevelController::instance;
  }

  // The version and the list are stored just as given, with no check that they fit each other. The
  // tests of stale and damaged versions depend on this.
  void WriteCampaign(const CampaignData& data) const {
    test::WriteBytes(CampaignPath(), CampaignDataCodec::Encode(data));
  }
  // The file as the last save left it, once the writer thread has written it.
  CampaignData ReadCampaign() const {
    // A save is handed to the writer thread, so without this wait the read could find the file of
    // an earlier save, or none.
    BackgroundWriter::WaitForPendingWrites();
    return CampaignDataCodec::Decode(test::ReadBytes(CampaignPath()));
  }
  // The player file with `lives` lives, stamped now so that none regenerate.
  void WritePlayerWithLives(int32_t lives) const {
    PlayerData data = PlayerData::Default();
    data.lives = lives;
    data.lifeAssignedTime = static_cast<uint64_t>(kStartTicks);
    WritePlayer(data);
  }
  // A LevelList holds shared pointers, so comparing two lists directly would compare addresses. As
  // JSON they compare by the levels' contents.
  static Json Levels(const LevelList& levels) {
    return SaveRecordJson::ToJson(CampaignData{0, levels})["levels"];
  }
};

TEST_F(LevelControllerTest, ANewCampaignHasEightyLevelsWithOnlyTheFirstUnlocked) {
  LevelController& controller = Start();
  ASSERT_EQ(controller.levels.size(), 80u);
  for (size_t i = 0; i < 80; ++i) {
    const Level& level = *controller.levels[i];
    int32_t id = static_cast<int32_t>(i) + 1;
    EXPECT_EQ(level.ID, id);
    // Ids 1 to 3 give Tutorial1 to Tutorial3; from id 4 on the name is Level4, Level5 and so on up
    // to Level80. Lookups in the other tests go by these names.
    EXPECT_EQ(level.LevelName, (id <= 3 ? "Tutorial" : "Level") + std::to_string(id));
    EXPECT_EQ(level.Locked, id != 1) << level.LevelName.value_or("(null)");
    EXPECT_FALSE(level.Completed);
    EXPECT_EQ(level.Stars, 0);
    EXPECT_EQ(level.AwardsGiven, 0);
  }
  EXPECT_TRUE(Logged("Save file not found " + CampaignPath()));
  // The two messages differ by the word "in", and a first start must log just the shorter one.
  EXPECT_FALSE(Logged("Save file not found in " + CampaignPath()));
  EXPECT_TRUE(Logged("saving: v4"));
  EXPECT_EQ(engine().log().Count("4"), 1) << "the stored version, as a bare number";
  EXPECT_EQ(LoggedContaining("updating version"), 0);
  CampaignData onDisk = ReadCampaign();
  EXPECT_EQ(onDisk.campaignVersion, 4);
  EXPECT_EQ(Levels(onDisk.levels), Levels(controller.levels));
}

// One older file: the peer's case name, the version stored in it and its number of levels. In the
// cases below that number is 20 per version, so version 3 holds 60.
struct OldVersion {
  const char* peerCase;
  int32_t version;
  size_t storedLevels;
};

class CampaignMigrationTest : public LevelControllerTest,
                              public ::testing::WithParamInterface<OldVersion> {};

// The peer's files: version 1 with 20 levels all finished, version 2 with 40 levels of which 20
// are finished, version 3 with 60 levels of which 59 are finished, each with 1 to 3 stars.
TEST_P(CampaignMigrationTest, AnOlderFileGainsTheMissingLevelsAndKeepsItsProgress) {
  const auto& peer = testing::MonoPeer::Get();
  ASSERT_TRUE(peer.SetupError().empty()) << peer.SetupError();
  const OldVersion& old = GetParam();
  // The test works on a copy, since the save near its end overwrites the campaign file while the
  // peer's original must stay as the reference for the byte comparison.
  std::filesystem::copy_file(peer.CaseFile(old.peerCase), CampaignPath());
  // The expected levels come from the peer's reading of the file, not from our decoder, so a
  // decoding mistake cannot appear on both sides and cancel out.
  Json stored = Json::parse(peer.Run("dump " + CampaignPath()).output)["levels"];
  ASSERT_EQ(stored.size(), old.storedLevels);

  LevelController& controller = Start();
  ASSERT_EQ(controller.levels.size(), 80u);
  Json levels = Levels(controller.levels);
  for (size_t i = 0; i < old.storedLevels; ++i)
    EXPECT_EQ(levels[i], stored[i]) << "a stored level keeps its stars, completion and lock";
  // The appended levels continue the numbering: for version 1 the first is index 20, which must be
  // Level21, locked, not completed and without stars.
  for (size_t i = old.storedLevels; i < 80; ++i) {
    int32_t id = static_cast<int32_t>(i) + 1;
    EXPECT_EQ(levels[i], LevelJson(Level(id, "Level" + std::to_string(id), false, 0, true)));
  }
  // The stored version, then one line per step up to 4.
  const auto& lines = engine().log().lines();
  // Finds the line that is exactly the stored version; the lines right after it must be the steps
  // in order. For version 2 that is "2", then v2 to 3, then v3 to 4. The check against end()
  // inside the loop keeps a short log from being read past its end.
  auto first = std::find_if(lines.begin(), lines.end(), [&](const LogLine& l) {
    return l.text == std::to_string(old.version);
  });
  ASSERT_NE(first, lines.end());
  for (int32_t v = old.version; v < 4; ++v) {
    ++first;
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(first->text,
              "updating version: v" + std::to_string(v) + " to version: " + std::to_string(v + 1));
  }
  EXPECT_EQ(test::ReadBytes(CampaignPath()), test::ReadBytes(peer.CaseFile(old.peerCase)))
      << "the file is not written back until a level ends";

  // After this save the peer must read back version 4 and the same levels that were captured from
  // memory before it, so the file is checked by a reader other than our own.
  controller.SaveCampaignProgression();
  BackgroundWriter::WaitForPendingWrites();
  Json saved = Json::parse(peer.Run("dump " + CampaignPath()).output);
  EXPECT_EQ(saved["campaignVersion"], 4) << "the formatter reads our version-4 file";
  EXPECT_EQ(saved["levels"], levels);
}

// The test names are built from the version because gtest does not accept the hyphen in a case
// name such as "campaign-v1".
INSTANTIATE_TEST_SUITE_P(Versions, CampaignMigrationTest,
                         ::testing::Values(OldVersion{"campaign-v1", 1, 20},
                                           OldVersion{"campaign-v2", 2, 40},
                                           OldVersion{"campaign-v3", 3, 60}),
                         [](const auto& info) {
                           return "Version" + std::to_string(info.param.version);
                         });

TEST_F(LevelControllerTest, SavingAlwaysWritesTheCurrentVersion) {
  // The file claims version 2 but already holds all 80 levels, so the update has to raise the
  // version without appending anything.
  WriteCampaign({2, SaveSystem::CreateLatestVersionLevels()});
  LevelController& controller = Start();
  EXPECT_EQ(controller.levels.size(), 80u) << "levels the file already holds are not appended";
  controller.SaveCampaignProgression();
  EXPECT_EQ(ReadCampaign().campaignVersion, 4);
  EXPECT_TRUE(Logged("saving: v4"));
}

// The controller keeps the campaign as one record: its list of levels is the record's own, read
// up to date, and a save writes the record as it stands, whatever reached it through the list.
TEST_F(LevelControllerTest, TheCampaignIsOneRecordThatASaveWritesWhole) {
  LevelList early = SaveSystem::CreateLatestVersionLevels();
  // Forty levels is what a version-2 file holds, so the update must append 40 more. Index 2 is
  // Tutorial3, whose three stars have to survive that.
  early.resize(40);
  early[2]->Complete(3);
  WriteCampaign({2, early});
  LevelController& controller = Start();
  // Compares addresses, not contents: levels must be the record's own list. With a copy, the level
  // pushed below would not be part of the record that is saved.
  EXPECT_EQ(&controller.levels, &controller.Campaign().levels);
  EXPECT_EQ(controller.Campaign().campaignVersion, 4) << "the levels read are of version 4";
  ASSERT_EQ(controller.Campaign().levels.size(), 80u);
  EXPECT_EQ(controller.Campaign().levels[2]->Stars, 3);

  controller.levels.push_back(std::make_shared<Level>(81, "Level81", false, 0, true));
  controller.CompleteLevel("Level5", 2);
  controller.SaveCampaignProgression();
  CampaignData saved = ReadCampaign();
  EXPECT_EQ(SaveRecordJson::ToJson(saved), SaveRecordJson::ToJson(controller.Campaign()));
  EXPECT_EQ(saved.levels.size(), 81u);
  EXPECT_EQ(saved.levels[4]->Stars, 2);
}

// A version-1 player who finished level 20 finds level 21 locked; finishing 20 again opens it.
TEST_F(LevelControllerTest, FinishingTheLastOldLevelAgainUnlocksTheFirstNewOne) {
  LevelList old;
  // All 20 levels are completed with two stars and unlocked. The update adds Level21 locked, and
  // the finish has to be repeated to open it.
  for (int32_t id = 1; id <= 20; ++id)
    old.push_back(std::make_shared<Level>(id, (id <= 3 ? "Tutorial" : "Level") + std::to_string(id),
                                          true, 2, false));
  WriteCampaign({1, old});
  LevelController& controller = Start();
  ASSERT_TRUE(controller.FindLevel("Level21"));
  EXPECT_TRUE(controller.FindLevel("Level21")->Locked);
  // Recording the stars and unlocking the next level are separate calls. The unlock reaches one
  // level only, so Level22 stays locked.
  controller.CompleteLevel("Level20", 3);
  controller.UnlockNextLevel("Level20");
  EXPECT_FALSE(controller.FindLevel("Level21")->Locked);
  EXPECT_TRUE(controller.FindLevel("Level22")->Locked);
  EXPECT_EQ(controller.FindLevel("Level20")->Stars, 3);
}

// One finish of Level5: the stars stored before it, the stars just earned, and the stars and
// completion expected afterwards.
struct Finish {
  const char* name;
  int32_t starsBefore;
  int32_t starsNow;
  int32_t starsAfter;
  bool completedAfter;
};

class CompleteLevelTest : public LevelControllerTest,
                          public ::testing::WithParamInterface<Finish> {};

TEST_P(CompleteLevelTest, StarsOnlyGrowAndAFinishWithoutStarsCompletesNothing) {
  const Finish& f = GetParam();
  LevelList levels = SaveSystem::CreateLatestVersionLevels();
  // Index 4 is Level5. It is stored as completed exactly when it had stars, so a fresh level
  // starts out neither completed nor starred.
  levels[4] = std::make_shared<Level>(5, "Level5", f.starsBefore > 0, f.starsBefore, false);
  WriteCampaign({4, levels});
  LevelController& controller = Start();
  controller.CompleteLevel("Level5", f.starsNow);
  const Level& level = *controller.FindLevel("Level5");
  EXPECT_EQ(level.Stars, f.starsAfter);
  EXPECT_EQ(level.Completed, f.completedAfter);
  // With one star before and two now, Stars becomes 2 while AwardsGiven stays 1, which leaves a
  // difference for the level end to reward.
  EXPECT_EQ(level.AwardsGiven, f.starsBefore) << "rewards are the level end's to record";
}

// The result is the larger of the two star counts: 3 then 2 stays 3, and 1 then 2 becomes 2. A
// fresh level finished with none stays uncompleted.
INSTANTIATE_TEST_SUITE_P(Finishes, CompleteLevelTest,
                         ::testing::Values(Finish{"ThreeStarsThenTwo", 3, 2, 3, true},
                                           Finish{"OneStarThenTwo", 1, 2, 2, true},
                                           Finish{"FreshThenNone", 0, 0, 0, false},
                                           Finish{"FreshThenThree", 0, 3, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelControllerTest, TheLevelAfterTheLastIsNoneEvenInALongerForeignList) {
  LevelList levels = SaveSystem::CreateLatestVersionLevels();
  levels.push_back(std::make_shared<Level>(81, "Level81", false, 0, true));
  WriteCampaign({4, levels});
  LevelController& controller = Start();
  controller.UnlockNextLevel("Level80");
  EXPECT_TRUE(controller.levels[80]->Locked) << "no level beyond the 80th is unlocked";
  // The order of the selections matters: Level80 has no successor and gives null, Level79 then
  // selects Level80, and only because something is selected does the unknown name show that it
  // clears the selection.
  controller.SelectNextLevel("Level80");
  EXPECT_EQ(controller.selectedLevel, nullptr);
  controller.SelectNextLevel("Level79");
  EXPECT_EQ(controller.selectedLevel, controller.levels[79]);
  controller.SelectNextLevel("NoSuchLevel");
  EXPECT_EQ(controller.selectedLevel, nullptr);
  controller.UnlockNextLevel("Tutorial3");
  EXPECT_FALSE(controller.FindLevel("Level4")->Locked);
  EXPECT_EQ(controller.levels.size(), 81u) << "the foreign entry is kept, not dropped";
}

// A file whose version is older than its list (say a version-2 file that already holds 60
// levels) keeps its own levels 41 to 60 rather than gaining locked, starless twins of them.
TEST_F(LevelControllerTest, AStaleVersionNeverAddsTwinsOfLevelsItHolds) {
  LevelList levels = SaveSystem::CreateLatestVersionLevels();
  // The list is cut to 60 levels under version 2. The update must skip 41 to 60 and add 61 to 80,
  // giving 80; adding twins of the held levels would give 100.
  levels.resize(60);
  for (auto& level : levels)
    level = std::make_shared<Level>(level->ID, level->LevelName, true, 3, false);
  WriteCampaign({2, levels});
  LevelController& controller = Start();
  ASSERT_EQ(controller.levels.size(), 80u);
  EXPECT_EQ(controller.FindLevel("Level60")->Stars, 3);
  controller.UnlockNextLevel("Level60");
  EXPECT_EQ(controller.NextLevel("Level60")->ID, 61);
  EXPECT_FALSE(controller.FindLevel("Level61")->Locked);
}

// Counting up from INT32_MIN one version at a time would take over two billion steps, each with
// its log line. Exactly four update lines are expected, and the 20 stored levels still grow to 80.
TEST_F(LevelControllerTest, ADamagedVersionNumberEndsTheUpdateAtOnce) {
  LevelList levels = SaveSystem::CreateLatestVersionLevels();
  levels.resize(20);
  WriteCampaign({INT32_MIN, levels});
  LevelController& controller = Start();
  EXPECT_EQ(controller.levels.size(), 80u);
  EXPECT_TRUE(Logged(std::to_string(INT32_MIN)));
  EXPECT_EQ(LoggedContaining("updating version"), 4);
}

class StartLevelTest : public LevelControllerTest {
 protected:
  // The campaign map's objects that StartLevel works on, in a scene of their own.
  void OpenMap() {
    // The lives panel starts inactive, so finding it active later proves that StartLevel opened
    // it. The pointers are set while the scene is built, so a test calls OpenMap before it uses
    // them.
    LoadScene("Campaign", [this] {
      GameObject& ui = GameObject::Create("CampaignUI");
      extraLives_ = &GameObject::Create("ExtraLivesPanel", &ui);
      extraLives_->SetActive(false);
      levelStart_ = &GameObject::Create("LevelStart", &ui);
      probe_ = &GameObject::Create("SceneManager").AddComponent<LivesButtonsProbe>();
    });
    // An empty scene under this name gives StartLevel something to load without building a real
    // level.
    SceneRegistry::Global().Register("CampaignLevel", [] {});
  }
  GameObject* extraLives_ = nullptr;
  GameObject* levelStart_ = nullptr;
  LivesButtonsProbe* probe_ = nullptr;
};

TEST_F(StartLevelTest, WithLivesTheLevelIsSelectedAndLoadedWithoutTakingALife) {
  WritePlayerWithLives(3);
  LevelController& controller = Start();
  OpenMap();
  controller.StartLevel("Tutorial1");
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "CampaignLevel");
  EXPECT_EQ(controller.selectedLevel, controller.levels[0]);
  EXPECT_EQ(GameManager::instance->Lives(), 3);
}

TEST_F(StartLevelTest, WithoutLivesTheMapOffersLivesAndNoSceneIsLoaded) {
  WritePlayerWithLives(0);
  LevelController& controller = Start();
  OpenMap();
  controller.StartLevel("Tutorial1");
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Campaign");
  EXPECT_TRUE(extraLives_->activeSelf());
  EXPECT_FALSE(levelStart_->activeSelf());
  EXPECT_EQ(probe_->calls, 1);
  // The level is selected even though it cannot be started for want of lives.
  EXPECT_EQ(controller.selectedLevel, controller.levels[0]);
}

TEST_F(StartLevelTest, AnUnknownLevelIsAnErrorAndSelectsNothing) {
  WritePlayerWithLives(3);
  LevelController& controller = Start();
  OpenMap();
  // A level is selected beforehand, so the null expected below shows that the failed start cleared
  // it and not that it was never set.
  controller.selectedLevel = controller.levels[0];
  controller.StartLevel("Level81");
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Campaign");
  EXPECT_EQ(controller.selectedLevel, nullptr);
  EXPECT_EQ(LoggedContaining("Level not found", LogLevel::Error), 1);
}

TEST_F(LevelControllerTest, ACopyInALaterSceneRemovesItselfAndKeepsTheFirstList) {
  LevelController& controller = Start();
  // These stars exist in memory only, so they would be lost if the later copy replaced the list or
  // read the file again.
  controller.CompleteLevel("Tutorial1", 2);
  LoadScene("Later", [] { LevelController::CreateObject(); });
  EXPECT_EQ(LevelController::instance, &controller);
  EXPECT_EQ(controller.FindLevel("Tutorial1")->Stars, 2);
  EXPECT_EQ(GameObject::Find("LevelController"), &controller.gameObject());
}

TEST_F(LevelControllerTest, AnUnreadableFileIsMovedAsideAndTheBackupTakesOver) {
  LevelController& controller = Start();
  controller.CompleteLevel("Tutorial1", 3);
  controller.UnlockNextLevel("Tutorial1");
  controller.SaveCampaignProgression();  // the default file becomes the backup
  BackgroundWriter::WaitForPendingWrites();
  // This star goes into the newest file only. The second save turns the file with Tutorial1's
  // three stars into the backup, so after the recovery Tutorial2 is back at 0.
  controller.CompleteLevel("Tutorial2", 1);
  controller.SaveCampaignProgression();
  test::WriteBytes(CampaignPath(), {0, 1, 2, 3});
  // Stopping and starting the engine stands for a restart of the game: the next Start has to take
  // its levels from the disk.
  StopEngine();
  StartEngine();
  LevelController& again = Start();
  EXPECT_TRUE(std::filesystem::exists(CampaignPath() + ".unreadable-1"));
  EXPECT_EQ(again.FindLevel("Tutorial1")->Stars, 3) << "the backup's progress";
  EXPECT_EQ(again.FindLevel("Tutorial2")->Stars, 0);
  EXPECT_EQ(LoggedContaining("cannot be read", LogLevel::Error), 1);

  // Neither the file nor its backup read: the damaged files stay aside, a new campaign starts.
  test::WriteBytes(CampaignPath(), {9});
  test::WriteBytes(CampaignPath() + ".bak", {9});
  StopEngine();
  StartEngine();
  EXPECT_EQ(Start().levels.size(), 80u);
  // The number rises to 2 because the file set aside by the first recovery still holds the name
  // ending in 1, and it must not be overwritten.
  EXPECT_TRUE(std::filesystem::exists(CampaignPath() + ".unreadable-2"));
  EXPECT_TRUE(Logged("Save file not found " + CampaignPath()));
}

TEST_F(LevelControllerTest, AnUnwritableDataDirectoryPlaysTheCampaignFromMemory) {
  UseUnwritableDataDir();
  LevelController& controller = Start();
  EXPECT_EQ(controller.levels.size(), 80u);
  EXPECT_EQ(engine().log().Count("Save file not found " + SaveSystem::CampaignFilePath()), 1)
      << "no endless retries";
  controller.CompleteLevel("Tutorial1", 2);
  // Two saves fail here, yet the warning is expected once, so a game that cannot write does not
  // fill its log.
  controller.SaveCampaignProgression();
  controller.SaveCampaignProgression();
  auto levels = SaveSystem::LoadCampaignProgress();
  EXPECT_EQ(levels.at(0)->Stars, 2) << "the latest campaign is kept in memory";
  EXPECT_EQ(LoggedContaining("Cannot write the save file " + SaveSystem::CampaignFilePath(),
                             LogLevel::Warning),
            1);
}

// A player repairs a campaign with the save command: dump the game's file, change a level,
// write it back; the next start plays the written campaign.
TEST_F(LevelControllerTest, TheSaveCommandDumpsChecksAndRewritesTheCampaignFile) {
  Start();
  std::istringstream none;
  std::ostringstream out, err;
  ASSERT_EQ(RunSaveCommand({"check", CampaignPath()}, none, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("readable CampaignData"), std::string::npos);
  // Empties the stream first, so that the text of the check does not stand before the JSON that is
  // parsed next.
  out.str("");
  ASSERT_EQ(RunSaveCommand({"dump", CampaignPath()}, none, out, err), 0) << err.str();
  Json campaign = Json::parse(out.str());
  EXPECT_EQ(campaign["campaignVersion"], 4);
  ASSERT_EQ(campaign["levels"].size(), 80u);
  campaign["levels"][1]["Locked"] = false;
  campaign["levels"][0]["Stars"] = 3;
  campaign["levels"][0]["Completed"] = true;
  std::istringstream in(campaign.dump());
  ASSERT_EQ(RunSaveCommand({"write", CampaignPath()}, in, out, err), 0) << err.str();

  StopEngine();
  StartEngine();
  LevelController& controller = Start();
  EXPECT_FALSE(controller.FindLevel("Tutorial2")->Locked);
  EXPECT_EQ(controller.FindLevel("Tutorial1")->Stars, 3);
  // Creating a default file would mean that the written campaign had not been accepted.
  EXPECT_FALSE(Logged("Creating default file..."));
}

}  // namespace
}  // namespace floe
