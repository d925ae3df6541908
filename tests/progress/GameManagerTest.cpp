// The progress store through the app's start-up hook, over real player files: the first start,
// lives regeneration on the fixed clock, refused removals, files written with shorter or longer
// arrays, the singleton rule and saving with or without the quest rotation.

#include "platform/scene/EngineSlot.h"
#include "progress/GameManager.h"

#include <filesystem>

#include "app/LongLivedObjects.h"
#include "platform/core/Clock.h"
#include "platform/scene/BackgroundWriter.h"
#include "platform/scene/GameObject.h"
#include "progress/SaveFixture.h"
#include "progress/SaveRecordJson.h"
#include "progress/SaveSystem.h"
#include "support/BuiltPrograms.h"
#include "support/TestFiles.h"

namespace floe {
namespace {

using Json = SaveRecordJson::Json;
using testing::kHour;
using testing::kMinute;

// Drives the progress store through whole engine runs. Tests prepare a player file, start the
// game, and compare the store in memory with what is later read back from disk.
class GameManagerTest : public testing::SaveFixture {
 protected:
  // Starts the game as main does: the long-lived objects first, then a scene.
  GameManager& Start() {
    CreateLongLivedObjects();
    LoadScene("Empty", [] {});
    EXPECT_NE(GameManager::instance, nullptr);
    return *GameManager::instance;
  }
  // The data directory stays as it is, so the new store reads what the last one saved. Changes
  // made to options_ beforehand, such as a later clock, apply to the new run.
  GameManager& Restart() {
    StopEngine();
    StartEngine();
    return Start();
  }
  // A tick count before the start as a stored stamp; a negative argument gives a stamp in the
  // future.
  static uint64_t Ago(int64_t ticks) { return static_cast<uint64_t>(kStartTicks - ticks); }
  // Rounds to the nearest frame, since a quotient falling just short of a whole number would
  // otherwise lose one.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
};

TEST_F(GameManagerTest, FirstStartWithoutAFileGivesTheDefaultsAndFullLives) {
  GameManager& gm = Start();
  EXPECT_TRUE(Logged("Save file not found in " + PlayerPath()));
  EXPECT_EQ(gm.Fish(), 0);
  EXPECT_EQ(gm.GFish(), 0);
  EXPECT_EQ(gm.Candy, 0);
  EXPECT_EQ(gm.Lives(), 5);
  EXPECT_FALSE(gm.tutorialDone);
  for (int u = GameManager::scoreMultiplier; u <= GameManager::timeFreeze; ++u)
    EXPECT_EQ(gm.GetUpgradeLevels(GameManager::Upgrade(u)), 0);
  // Consumables begin with three uses each, unlike the upgrades, which begin at level 0.
  for (int c = GameManager::extrablock; c <= GameManager::teleport; ++c)
    EXPECT_EQ(gm.GetPowerupUses(GameManager::Consumable(c)), 3);
  for (int character = 0; character < 7; ++character)
    EXPECT_EQ(gm.GetCharacterUnlockStatus(character), character == 0) << character;

  // Together the two steps make one second, and the delayed save falls due in the last part. Until
  // then the store holds five lives while the file still says none.
  StepSeconds(0.98f);
  EXPECT_EQ(ReadPlayer().lives, 0) << "the default file until the delayed save";
  StepSeconds(0.02f);
  PlayerData saved = ReadPlayer();
  EXPECT_EQ(saved.lives, 5);
  EXPECT_EQ(saved.lifeAssignedTime, uint64_t(kStartTicks));
  EXPECT_EQ(saved.upgradesLevels, std::vector<int32_t>(6, 0));
  EXPECT_EQ(saved.characters, (std::vector<bool>{true, false, false, false, false, false, false}));
  // Differs from the flag in memory, which was false above: saving marks the tutorial as finished.
  EXPECT_TRUE(saved.finishedTutorial);
}

struct LivesCase {
  const char* name;
  int32_t lives;
  int64_t stampAgo;  // ticks before the start; negative: a stamp in the future
  int32_t expectedLives;
  // Whether the stamp becomes the start time; otherwise it keeps the value from the file.
  bool stampRenewed;
};

// One life is due per 12 minutes, and only once more than that has passed: 30 minutes hold two
// whole intervals, so 2 lives become 4. Exactly 12 minutes give nothing, a millisecond (10'000
// ticks) more gives one. Below five lives the stamp is renewed even when nothing is given, so the
// eleven minutes are lost. With five or more, both lives and stamp stay. A stamp in the future
// fills the lives up to five.
const LivesCase kLivesCases[] = {
    {"five lives, three hours", 5, 3 * kHour, 5, false},
    {"two lives, thirty minutes", 2, 30 * kMinute, 4, true},
    {"two lives, eleven minutes", 2, 11 * kMinute, 2, true},
    {"four lives, exactly one interval", 4, 12 * kMinute, 4, true},
    {"four lives, one interval and a millisecond", 4, 12 * kMinute + 10'000, 5, true},
    {"no lives, three days", 0, 72 * kHour, 5, true},
    {"clock earlier than the stamp", 1, -kHour, 5, true},
    {"extra lives above the ceiling", 10, 72 * kHour, 10, false},
};

TEST_F(GameManagerTest, LivesRegenerateOnlyWhenTheStoreIsCreated) {
  for (const LivesCase& c : kLivesCases) {
    SCOPED_TRACE(c.name);
    // Stopped before the file is written, so that the store of the previous case cannot save over
    // it and the next one reads it at its start.
    StopEngine();
    PlayerData data = PlayerData::Default();
    data.lives = c.lives;
    data.lifeAssignedTime = Ago(c.stampAgo);
    WritePlayer(data);
    StartEngine();
    GameManager& gm = Start();
    EXPECT_EQ(gm.Lives(), c.expectedLives);
    EXPECT_EQ(gm.LivesAssignedTime(),
              c.stampRenewed ? uint64_t(kStartTicks) : data.lifeAssignedTime);
    // Writes without waiting for the delayed save, so the file can be compared at once.
    gm.SaveProgress();
    EXPECT_EQ(ReadPlayer().lifeAssignedTime, gm.LivesAssignedTime());
  }
}

// While the game runs, a life is given only once a whole interval has passed, by the rule of
// the start: as many as are due up to the ceiling, the stamp set to that moment (the part of an
// interval already passed is lost), nothing while more than 4 lives are held.
struct DueLivesCase {
  const char* name;
  int32_t lives;
  double secondsLater;
  // The expected result of RegenerateDueLives; when false, the stamp must not move either.
  bool given;
  int32_t expectedLives;
};

// With intervals of 720 s, 1800 s hold two whole ones, so 2 lives become 4. A day holds 120, but
// the ceiling stops at 5. Unlike at the start, a wait that gives nothing leaves the stamp alone.
const DueLivesCase kDueLivesCases[] = {
    {"two lives, exactly one interval", 2, 720, false, 2},
    {"two lives, an interval and a hundredth", 2, 720.01, true, 3},
    {"two lives, two intervals and a half", 2, 1800, true, 4},
    {"four lives, one interval", 4, 800, true, 5},
    {"no lives, a day", 0, 24 * 3600, true, 5},
    {"five lives, five hours", 5, 5 * 3600, false, 5},
    {"extra lives above the ceiling", 7, 5 * 3600, false, 7},
};

TEST_F(GameManagerTest, ADueLifeIsGivenWhileTheGameRunsByTheRuleOfTheStart) {
  for (const DueLivesCase& c : kDueLivesCases) {
    SCOPED_TRACE(c.name);
    StopEngine();
    PlayerData data = PlayerData::Default();
    data.lives = c.lives;
    // Stamped at the start itself, so creating the store adds no life and whatever is due comes
    // from the clock being advanced below.
    data.lifeAssignedTime = Ago(0);
    WritePlayer(data);
    StartEngine();
    GameManager& gm = Start();
    uint64_t stamp = gm.LivesAssignedTime();
    // Moves the clock without stepping frames, which leaves the change in lives to the explicit
    // call that follows.
    engine().clock().Advance(c.secondsLater);
    EXPECT_EQ(gm.RegenerateDueLives(), c.given);
    EXPECT_EQ(gm.Lives(), c.expectedLives);
    EXPECT_EQ(gm.LivesAssignedTime(), c.given ? static_cast<uint64_t>(Clock::NowTicks()) : stamp);
    EXPECT_FALSE(gm.RegenerateDueLives()) << "a second ask at once gives nothing more";
    if (c.given) {
      // A little over the one-second delay of the save.
      StepSeconds(1.1f);
      EXPECT_EQ(ReadPlayer().lives, c.expectedLives) << "saved a second later";
    }
  }
}

TEST_F(GameManagerTest, ExtraLivesGoAboveTheCeilingAndStopRegeneration) {
  GameManager& gm = Start();
  // The ceiling of five limits regeneration only: 5 + 5 gives 10.
  gm.AddExtraLives(5);
  EXPECT_EQ(gm.Lives(), 10);
  EXPECT_EQ(gm.LivesAssignedTime(), uint64_t(kStartTicks)) << "the stamp stays";
  StepSeconds(1);
  EXPECT_EQ(ReadPlayer().lives, 10);
  // Five hours hold 25 intervals, yet none of them counts, because ten lives are already above the
  // ceiling.
  options_.clockTicks = kStartTicks + 5 * kHour;
  GameManager& later = Restart();
  EXPECT_EQ(later.Lives(), 10);
  EXPECT_EQ(later.LivesAssignedTime(), uint64_t(kStartTicks));
}

// Each value of the file lands in its own field at the start, each operation changes only its
// own value, and SaveProgress writes each back into its own member.
TEST_F(GameManagerTest, EachStoredValueIsTakenInAndWrittenBackInItsOwnMember) {
  // The balances and times all differ, so a value landing in the wrong member shows up.
  PlayerData stored;
  stored.fish = 11;
  stored.Gfish = 22;
  stored.specialCurrency = 33;
  stored.lives = 3;
  // Less than one interval, so the three lives stay three while the stamp is renewed.
  stored.lifeAssignedTime = Ago(5 * kMinute);
  stored.questsAssignedTime = 44;
  stored.upgradesLevels = {1, 2, 3, 4, 5, 6};
  stored.powerupUses = {7, 8, 9};
  stored.characters = {true, false, true, false, false, false, true};
  WritePlayer(stored);
  GameManager& gm = Start();
  EXPECT_EQ(gm.Fish(), 11);
  EXPECT_EQ(gm.GFish(), 22);
  EXPECT_EQ(gm.Candy, 33);
  EXPECT_EQ(gm.Lives(), 3);
  EXPECT_FALSE(gm.tutorialDone);
  for (int u = GameManager::scoreMultiplier; u <= GameManager::timeFreeze; ++u)
    EXPECT_EQ(gm.GetUpgradeLevels(GameManager::Upgrade(u)), stored.upgradesLevels[u]) << u;
  for (int c = GameManager::extrablock; c <= GameManager::teleport; ++c)
    EXPECT_EQ(gm.GetPowerupUses(GameManager::Consumable(c)), stored.powerupUses[c]) << c;
  for (int character = 0; character < 7; ++character)
    EXPECT_EQ(gm.GetCharacterUnlockStatus(character), stored.characters[character]) << character;

  gm.AddFish(100);
  gm.RemoveFish(1);
  gm.AddGfish(5);
  gm.RemoveGFish(2);
  gm.AddCandy(7);
  gm.RemoveCandy(10);
  gm.RemoveLives(1);
  gm.SetUpgradeLevels(GameManager::snowflake, 9);
  gm.SetPowerupUses(GameManager::bomb, 4);
  gm.AddPowerupUses(GameManager::teleport, 2);
  gm.UnlockCharacter(4);
  gm.SaveProgress();

  // Starts from the stored record and changes only what the operations touched, so any other
  // member that moved fails the comparison. For example, fish is 11 + 100 - 1 = 110, candy 33 + 7
  // - 10 = 30 and teleport 9 + 2 = 11.
  PlayerData expected = stored;
  expected.fish = 110;
  expected.Gfish = 25;
  expected.specialCurrency = 30;
  expected.lives = 2;
  expected.lifeAssignedTime = uint64_t(kStartTicks);  // restarted: no full interval had passed
  expected.finishedTutorial = true;
  expected.upgradesLevels[GameManager::snowflake] = 9;
  expected.powerupUses = {7, 4, 11};
  expected.characters[4] = true;
  // The quest rotation saves its own quests: none yet, the period of 44 ticks having run out
  // long ago (new ones are drawn a second after the start).
  expected.activeQuests.emplace();
  // Compared as JSON, which covers the whole record in one check.
  EXPECT_EQ(SaveRecordJson::ToJson(ReadPlayer()), SaveRecordJson::ToJson(expected));

  // Candy stood at 30, so the gift is not 300 on top of the balance.
  gm.GiveCandy();
  EXPECT_EQ(gm.Candy, 300);
}

// Member pointers let one loop run the same steps over four balances. The balance is read through
// a function because Candy is a plain field while the others have getters.
struct RemovalCase {
  const char* line;
  void (GameManager::*add)(int32_t);
  void (GameManager::*remove)(int32_t);
  int32_t (*balance)(const GameManager&);
};

// The texts are matched against the log, so their spelling has to stay the same as in the lines
// the store writes.
const RemovalCase kRemovals[] = {
    {"Insuficient fish", &GameManager::AddFish, &GameManager::RemoveFish,
     [](const GameManager& gm) { return gm.Fish(); }},
    {"Insuficient Gfish", &GameManager::AddGfish, &GameManager::RemoveGFish,
     [](const GameManager& gm) { return gm.GFish(); }},
    {"Insuficient Candy", &GameManager::AddCandy, &GameManager::RemoveCandy,
     [](const GameManager& gm) { return gm.Candy; }},
    {"Insuficient lives", &GameManager::AddExtraLives, &GameManager::RemoveLives,
     [](const GameManager& gm) { return gm.Lives(); }},
};

TEST_F(GameManagerTest, RemovalsBeyondTheBalanceAreRefusedWithOneLine) {
  GameManager& gm = Start();
  // Each balance is first brought to 9 by adding the difference, which is 9 for fish and 4 for the
  // five starting lives. Taking 10 must then fail and leave it untouched, while taking 9 must
  // empty it.
  for (const RemovalCase& c : kRemovals) {
    SCOPED_TRACE(c.line);
    (gm.*c.add)(9 - c.balance(gm));
    ASSERT_EQ(c.balance(gm), 9);
    (gm.*c.remove)(10);
    EXPECT_EQ(c.balance(gm), 9);
    EXPECT_EQ(engine().log().Count(c.line), 1);
    (gm.*c.remove)(9);
    EXPECT_EQ(c.balance(gm), 0);
    EXPECT_EQ(engine().log().Count(c.line), 1) << "the whole balance can be spent";
  }
}

// The stored arrays go into the file; the other three are what a load followed by a save should
// leave there.
struct MergeCase {
  const char* name;
  std::vector<int32_t> storedUpgrades, storedUses;
  std::vector<bool> storedCharacters;
  std::vector<int32_t> upgrades, uses;
  std::vector<bool> characters;
};

// Missing entries become 0 or false, and entries beyond six upgrades, three consumables and seven
// characters are dropped. An empty list of uses gives zeros, not the three uses of a first start.
const MergeCase kMerges[] = {
    {"five upgrades and three characters",
     {1, 2, 3, 4, 5},
     {3, 3, 3},
     {true, true, false},
     {1, 2, 3, 4, 5, 0},
     {3, 3, 3},
     {true, true, false, false, false, false, false}},
    {"the current lengths",
     {6, 5, 4, 3, 2, 1},
     {0, 9, 1},
     {true, false, true, false, true, false, true},
     {6, 5, 4, 3, 2, 1},
     {0, 9, 1},
     {true, false, true, false, true, false, true}},
    {"longer and empty arrays",
     {1, 1, 1, 1, 1, 1, 7, 7},
     {},
     {true, true, true, true, true, true, true, true, true},
     {1, 1, 1, 1, 1, 1},
     {0, 0, 0},
     {true, true, true, true, true, true, true}},
};

TEST_F(GameManagerTest, StoredArraysOfOtherLengthsAreMergedIntoTheCurrentOnes) {
  for (const MergeCase& c : kMerges) {
    SCOPED_TRACE(c.name);
    StopEngine();
    PlayerData data = PlayerData::Default();
    data.upgradesLevels = c.storedUpgrades;
    data.powerupUses = c.storedUses;
    data.characters = c.storedCharacters;
    WritePlayer(data);
    StartEngine();
    GameManager& gm = Start();
    gm.SaveProgress();
    PlayerData saved = ReadPlayer();
    EXPECT_EQ(saved.upgradesLevels, c.upgrades);
    EXPECT_EQ(saved.powerupUses, c.uses);
    EXPECT_EQ(saved.characters, c.characters);
    // The last slot of each table is also read from memory, since that is where a short array
    // leaves a gap.
    EXPECT_EQ(gm.GetUpgradeLevels(GameManager::timeFreeze), c.upgrades[5]);
    EXPECT_EQ(gm.GetCharacterUnlockStatus(6), c.characters[6]);
  }
}

TEST_F(GameManagerTest, ACopyInALaterSceneRemovesItselfWithoutLastingEffect) {
  GameManager& gm = Start();
  gm.AddFish(7);
  // With the file gone, a copy that tried to load would log a second "not found" line, and a file
  // seen later must have been written after this point.
  std::filesystem::remove(PlayerPath());
  LoadScene("WithCopy", [] { GameManager::CreateObject(); });
  Step();
  EXPECT_EQ(GameManager::instance, &gm);
  EXPECT_EQ(gm.Fish(), 7);
  // Counts the stores among the live objects, as the instance pointer alone would not reveal a
  // leftover copy.
  int stores = 0;
  for (const auto& object : engine().objects())
    if (object && object->GetComponent<GameManager>()) ++stores;
  EXPECT_EQ(stores, 1);
  StepSeconds(2);
  // Saves may still be on their way to disk in the background, so the file is looked for only
  // after they are done.
  BackgroundWriter::WaitForPendingWrites();
  EXPECT_TRUE(std::filesystem::exists(PlayerPath())) << "the first one's delayed save";
  EXPECT_EQ(engine().log().Count("Save file not found in " + PlayerPath()), 1)
      << "the copy read nothing";
}

// Supplies fixed quests and a time unlike the 99 in the file, so a saved record shows which source
// it came from.
class FixedQuests : public QuestRecordSource {
 public:
  std::vector<std::shared_ptr<QuestSaving>> SaveQuests() override {
    return testing::SampleQuests();
  }
  uint64_t QuestTime() const override { return 4242; }
};

TEST_F(GameManagerTest, SavesTakeTheQuestsFromTheRotationOrKeepThoseOfTheFile) {
  PlayerData data = PlayerData::Default();
  data.activeQuests = testing::SampleQuests();
  // Empty places in the quest list must survive loading and saving too. The rotation has a named
  // quest at this index, which tells the two lists apart later.
  data.activeQuests->at(1) = nullptr;
  data.questsAssignedTime = 99;
  WritePlayer(data);
  GameManager& gm = Start();
  EngineSlot<QuestRecordSource>::Set(nullptr);  // as if no quest rotation lived
  gm.SaveProgress();
  PlayerData saved = ReadPlayer();
  EXPECT_EQ(SaveRecordJson::ToJson(saved)["activeQuests"],
            SaveRecordJson::ToJson(data)["activeQuests"]);
  EXPECT_EQ(saved.questsAssignedTime, 99u);
  EXPECT_TRUE(saved.finishedTutorial) << "every save marks the tutorial as finished";

  FixedQuests rotation;
  EngineSlot<QuestRecordSource>::Set(&rotation);
  gm.SaveProgress();
  // The slot holds a pointer to a local object, so it is emptied before that object goes. The
  // tutorial check below also needs the rotation out of the way.
  EngineSlot<QuestRecordSource>::Set(nullptr);
  saved = ReadPlayer();
  EXPECT_EQ(saved.questsAssignedTime, 4242u);
  EXPECT_EQ(SaveRecordJson::ToJson(saved)["activeQuests"][1]["QuestName"], "DistanceQuestMedium");

  // SaveTutorial replaces the quests with three empty places and a time of 0. The SaveProgress
  // after it has no rotation to ask, so it has to keep these.
  gm.SaveTutorial();
  gm.SaveProgress();
  saved = ReadPlayer();
  ASSERT_TRUE(saved.activeQuests);
  EXPECT_EQ(saved.activeQuests->size(), 3u);
  for (const auto& quest : *saved.activeQuests) EXPECT_EQ(quest, nullptr);
  EXPECT_EQ(saved.questsAssignedTime, 0u);
}

TEST_F(GameManagerTest, ReloadDataTakesOnlyTheTutorialFlagAndTheFish) {
  GameManager& gm = Start();
  // Read before the delayed save, so this is the default record, from which only the members set
  // below differ.
  PlayerData data = ReadPlayer();
  data.finishedTutorial = true;
  data.fish = 40;
  data.Gfish = 4;
  data.lives = 1;
  data.specialCurrency = 77;
  data.upgradesLevels = {3, 3, 3, 3, 3};
  WritePlayer(data);
  // Both fish balances and the tutorial flag are taken over. Lives, candy and upgrades keep their
  // values in memory although the file now says 1, 77 and 3.
  gm.ReloadData();
  EXPECT_TRUE(gm.tutorialDone);
  EXPECT_EQ(gm.Fish(), 40);
  EXPECT_EQ(gm.GFish(), 4);
  EXPECT_EQ(gm.Lives(), 5);
  EXPECT_EQ(gm.Candy, 0);
  EXPECT_EQ(gm.GetUpgradeLevels(GameManager::scoreMultiplier), 0);
}

TEST_F(GameManagerTest, UpgradeLevelsAreLoggedAsBareNumbers) {
  GameManager& gm = Start();
  // Drops the lines logged during the start. The list is compared as a whole, so an extra line or
  // another order fails.
  engine().log().Clear();
  gm.SetUpgradeLevels(GameManager::fishDouble, 2);
  EXPECT_EQ(gm.GetUpgradeLevels(GameManager::fishMagnet), 0);
  std::vector<std::string> lines;
  for (const auto& line : engine().log().lines()) lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"0", "0", "0", "0", "2", "0", "3"}));
}

TEST_F(GameManagerTest, AnIndexOutsideTheTablesChangesNothing) {
  GameManager& gm = Start();
  // Four calls with an index just outside its table, counting -1 as just before the first. Writes
  // are ignored, reads give false or 0, and each call logs one error, hence the count of 4.
  gm.UnlockCharacter(7);
  gm.SetPowerupUses(GameManager::Consumable(3), 9);
  EXPECT_FALSE(gm.GetCharacterUnlockStatus(-1));
  EXPECT_EQ(gm.GetUpgradeLevels(GameManager::Upgrade(6)), 0);
  EXPECT_EQ(LoggedContaining("No ", LogLevel::Error), 4);
  gm.SaveProgress();
  // The refused unlock must not have lengthened the table.
  EXPECT_EQ(ReadPlayer().characters.size(), 7u);
}

TEST_F(GameManagerTest, AnUnwritableDataDirectoryLeavesTheGameRunningFromMemory) {
  // Set before the start, so the store never has a file to rely on.
  UseUnwritableDataDir();
  GameManager& gm = Start();
  EXPECT_EQ(gm.Lives(), 5);
  gm.AddFish(30);
  gm.SaveProgress();
  StepSeconds(3);
  gm.SaveProgress();
  // With nothing to load, a reload must leave the 30 fish in memory alone.
  gm.ReloadData();
  EXPECT_EQ(gm.Fish(), 30);
  // Several saves have failed by now, but the warning is logged just once.
  EXPECT_EQ(LoggedContaining("Cannot write the save file " + SaveSystem::PlayerFilePath(),
                             LogLevel::Warning),
            1);
}

// The real executable: a first start in any scene writes the player file with full lives.
TEST_F(GameManagerTest, TheGameWritesThePlayerFileAtItsFirstStart) {
  std::string binary = test::FloeBinary();
  // 60 frames of 0.02 s make 1.2 s, enough for the save delayed by one second. Error output is
  // merged in so that a failed run shows it in the message below.
  auto run = test::RunCommand(binary + " --headless --frames 60 --dt 0.02 --data-dir " +
                              dataDir_.string() + " 2>&1");
  ASSERT_EQ(run.status, 0) << run.output;
  PlayerData saved = ReadPlayer();
  EXPECT_EQ(saved.lives, 5);
  EXPECT_EQ(saved.characters.size(), 7u);
}

}  // namespace
}  // namespace floe
