// The quest rotation over real player files and the injectable clock: the first draw, quests
// restored at every start within the 24 hours and drawn anew at the first start after them,
// the end of a run, collecting a reward, and what it does with backlogs and saved entries that
// cannot be drawn from or restored.

#include "quests/QuestManager.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <stdexcept>

#include "progress/GameManager.h"
#include "quests/QuestFixture.h"
#include "quests/QuestKinds.h"

namespace floe::testing {
namespace {

constexpr int64_t kSecond = 10'000'000;
constexpr int64_t kDay = 24 * kHour;

class QuestManagerTest : public QuestFixture {
 protected:
  // Three known quests with some progress, drawn `ago` before the start.
  void WriteThree(int64_t ago = 0) {
    WriteQuests({Record("CollectFishQuestEasy", 12), Record("DistanceQuestEasy", 30),
                 Record("IceSnapQuestEasy", 0)},
                ago);
  }
  static int32_t Fish() { return GameManager::instance->Fish(); }
};

TEST_F(QuestManagerTest, TheFirstStartDrawsThreeDifferentKindsAndSavesThemASecondLater) {
  QuestManager& rotation = Start();
  std::vector<std::string> drawn = ActiveNames();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 3u);
  EXPECT_EQ(rotation.QuestsAssigned(), 3);
  EXPECT_EQ(rotation.QuestsAssignedTime, uint64_t(kStartTicks));
  StepSeconds(0.98f);
  EXPECT_TRUE(SavedNames().empty()) << "the default file until the delayed save";
  StepSeconds(0.02f);
  EXPECT_EQ(SavedNames(), drawn);
  PlayerData saved = ReadPlayer();
  EXPECT_EQ(saved.questsAssignedTime, uint64_t(kStartTicks));
  for (size_t i = 0; i < drawn.size(); ++i) {
    const QuestSaving* record = saved.activeQuests->at(i).get();
    const QuestKind& kind = *QuestKinds::Find(drawn[i]);
    EXPECT_EQ(record->Description, kind.description);
    EXPECT_EQ(record->Reward->Fish, kind.rewardFish);
    ASSERT_EQ(record->Goals.size(), 1u);
    EXPECT_EQ(record->Goals[0]->RequiredAmount, kind.required);
    EXPECT_EQ(record->Goals[0]->CurrentAmount(), 0);
  }
}

struct PeriodCase {
  const char* name;
  int64_t later;  // clock ticks between the draw and the next start; negative: set back
  bool restored;
  const char* countdown;  // at the start, when restored
};

void PrintTo(const PeriodCase& c, std::ostream* os) {
  *os << c.name;
}

const PeriodCase kPeriodCases[] = {
    {"AnHourLater", kHour, true, "23h 00m"},
    {"TwentyThreeHoursLater", 23 * kHour, true, "01h 00m"},
    {"ExactlyADayLater", kDay, true, "00h 00m"},
    {"ADayAndASecondLater", kDay + kSecond, false, nullptr},
    {"TwentyFiveHoursLater", 25 * kHour, false, nullptr},
    {"ClockSetBackAnHour", -kHour, false, nullptr},
};

class QuestPeriodTest : public QuestManagerTest,
                        public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(QuestPeriodTest, AStartWithinTheDayRestoresTheQuestsAndALaterOneDrawsNewOnes) {
  const PeriodCase& c = GetParam();
  WriteThree();
  QuestManager& rotation = Restart(c.later);
  if (c.restored) {
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"CollectFishQuestEasy", "DistanceQuestEasy",
                                                       "IceSnapQuestEasy"}));
    EXPECT_EQ(Active(0).Goals[0]->CurrentAmount(), 12) << "progress comes back";
    EXPECT_EQ(rotation.QuestsAssignedTime, uint64_t(kStartTicks)) << "the period goes on";
    EXPECT_EQ(rotation.TimeLeftUntilNewQuests(), c.countdown);
    StepSeconds(1.5f);
    EXPECT_EQ(ActiveNames().size(), 3u);
    EXPECT_EQ(ActiveNames()[0], "CollectFishQuestEasy") << "not drawn again";
    EXPECT_EQ(ReadPlayer().questsAssignedTime, uint64_t(kStartTicks));
    return;
  }
  EXPECT_TRUE(ActiveNames().empty()) << "the old quests are dropped";
  StepSeconds(0.98f);
  EXPECT_TRUE(ActiveNames().empty()) << "new ones come a second after the start";
  StepSeconds(0.02f);
  EXPECT_EQ(ActiveNames().size(), 3u);
  EXPECT_GT(rotation.QuestsAssignedTime, uint64_t(kStartTicks + c.later)) << "a new period";
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Active(i).Goals.size(), 1u) << "fresh quests";
  StepSeconds(1);
  EXPECT_EQ(SavedNames(), ActiveNames());
  EXPECT_EQ(ReadPlayer().questsAssignedTime, rotation.QuestsAssignedTime);
}

INSTANTIATE_TEST_SUITE_P(Period, QuestPeriodTest, ::testing::ValuesIn(kPeriodCases),
                         [](const ::testing::TestParamInfo<PeriodCase>& info) {
                           return std::string(info.param.name);
                         });

// Several starts in one day bring the same quests back with what was counted between them;
// the first start after the day draws once, and the clock set back and forward again counts
// from the draw it caused.
TEST_F(QuestManagerTest, RestartsKeepTheQuestsUntilTheDayIsOverThenDrawOnce) {
  WriteThree();
  int fish = 0;
  for (int64_t later : {6 * kHour, 12 * kHour, 23 * kHour + 59 * kMinute}) {
    SCOPED_TRACE(later / kHour);
    QuestManager& rotation = Restart(later);
    ASSERT_EQ(ActiveNames().size(), 3u);
    EXPECT_EQ(Active(0).Goals[0]->CurrentAmount(), 12 + fish);
    Collect(0, 4);
    fish += 4;
    rotation.UpdateQuests();  // the end of a run saves them
  }
  QuestManager& next = Restart(kDay + kMinute);
  StepSeconds(1);
  std::vector<std::string> drawn = ActiveNames();
  ASSERT_EQ(drawn.size(), 3u);
  uint64_t newPeriod = next.QuestsAssignedTime;
  StepSeconds(1);

  Restart(kDay + 2 * kMinute);
  StepSeconds(2);
  EXPECT_EQ(ActiveNames(), drawn) << "restored, not drawn again";

  QuestManager& back = Restart(-kHour);
  EXPECT_TRUE(ActiveNames().empty()) << "a clock earlier than the draw reads as a long time";
  StepSeconds(1);
  uint64_t drawnBack = back.QuestsAssignedTime;
  EXPECT_LT(drawnBack, newPeriod);
  drawn = ActiveNames();
  StepSeconds(1);

  QuestManager& forward = Restart(-kHour + 20 * kHour);
  EXPECT_EQ(ActiveNames(), drawn) << "twenty hours after that draw";
  EXPECT_EQ(forward.QuestsAssignedTime, drawnBack);
}

TEST_F(QuestManagerTest, TheEndOfARunCompletesAReachedQuestAndSavesIt) {
  WriteQuests({Record("CollectFishQuestEasy", 24), Record("PlayGamesQuestEasy")});
  QuestManager& rotation = Start();
  StepSeconds(1);
  Collect(0);
  EndRun(17);
  EXPECT_FALSE(Active(0).Completed) << "until the run's end brings it up to date";
  rotation.UpdateQuests();
  EXPECT_TRUE(Active(0).Completed);
  EXPECT_TRUE(Active(1).Completed);
  PlayerData saved = ReadPlayer();
  ASSERT_EQ(saved.activeQuests->size(), 2u);
  EXPECT_TRUE(saved.activeQuests->at(0)->Completed);
  EXPECT_EQ(saved.activeQuests->at(0)->Goals[0]->CurrentAmount(), 25);
  EXPECT_TRUE(saved.activeQuests->at(1)->Goals[0]->Completed);
}

TEST_F(QuestManagerTest, CollectingPaysOnceAndTheFreedPlaceStaysEmptyUntilTheNextDraw) {
  WriteQuests(
      {Record("PlayGamesQuestMedium", 3), Record("DistanceQuestEasy"), Record("IceSnapQuestEasy")});
  QuestManager& rotation = Start();
  StepSeconds(1);
  int32_t before = Fish();
  rotation.RemoveQuest("PlayGamesQuestMedium");
  EXPECT_EQ(Fish(), before + 225);
  EXPECT_TRUE(Logged("Rewarding player"));
  EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"DistanceQuestEasy", "IceSnapQuestEasy"}));
  EXPECT_EQ(rotation.QuestsAssigned(), 2);
  EXPECT_EQ(SavedNames(), ActiveNames());
  EXPECT_EQ(ReadPlayer().fish, before + 225) << "saved at once";
  rotation.RemoveQuest("PlayGamesQuestMedium");
  EXPECT_EQ(Fish(), before + 225) << "paid once";

  Restart(2 * kHour);
  StepSeconds(2);
  EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"DistanceQuestEasy", "IceSnapQuestEasy"}));
  EXPECT_EQ(Fish(), before + 225);
}

TEST_F(QuestManagerTest, CollectingAnOpenOrUnknownQuestChangesNothing) {
  WriteThree();
  QuestManager& rotation = Start();
  StepSeconds(1);
  int32_t before = Fish();
  for (const char* name : {"DistanceQuestEasy", "PlayGamesQuestHard", "", "distancequesteasy"}) {
    SCOPED_TRACE(name);
    rotation.RemoveQuest(name);
    EXPECT_EQ(Fish(), before);
    EXPECT_EQ(ActiveNames().size(), 3u);
  }
  EXPECT_FALSE(Logged("Rewarding player"));
}

struct CountdownCase {
  const char* name;
  int64_t ago;  // ticks since the draw
  const char* text;
};

void PrintTo(const CountdownCase& c, std::ostream* os) {
  *os << c.name << " reads " << c.text;
}

const CountdownCase kCountdownCases[] = {
    {"AWholeDayLeft", 0, "24h 00m"},
    {"SevenHoursFiveMinutesLeft", kDay - (7 * kHour + 5 * kMinute + 30 * kSecond), "07h 05m"},
    {"UnderAMinuteLeft", kDay - 59 * kSecond, "00h 00m"},
    {"NinetySecondsPastTheEnd", kDay + 90 * kSecond, "00h -01m"},
    {"AnHourAndAHalfPastTheEnd", kDay + 90 * kMinute, "-01h -30m"},
    {"ThreeDaysPastTheEnd", 4 * kDay, "-72h 00m"},
};

class CountdownTest : public QuestManagerTest,
                      public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownTest, ShowsHoursAndMinutesLeftWithTheirSign) {
  QuestManager& rotation = Start();
  rotation.QuestsAssignedTime = uint64_t(kStartTicks - GetParam().ago);
  EXPECT_EQ(rotation.TimeLeftUntilNewQuests(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Countdown, CountdownTest, ::testing::ValuesIn(kCountdownCases),
                         [](const ::testing::TestParamInfo<CountdownCase>& info) {
                           return std::string(info.param.name);
                         });

// A draw time after the clock's now makes the unsigned difference wrap: one tick ahead reads
// as the longest time ago there is, some 1.8e12 seconds past the end, beyond an int32 of
// seconds. The hours stay whole and the minutes within an hour.
TEST_F(QuestManagerTest, TheCountdownOfAClockSetFarBackDoesNotOverflow) {
  struct Case {
    uint64_t stamp;
    long long hoursPast;  // about
  } cases[] = {{uint64_t(kStartTicks) + 1, 512'409'557LL}, {~uint64_t(0), 17'741'643LL}};
  QuestManager& rotation = Start();
  for (const Case& c : cases) {
    rotation.QuestsAssignedTime = c.stamp;
    std::string text = rotation.TimeLeftUntilNewQuests();
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(text, parts, std::regex(R"(-(\d+)h (-[0-5]\d|00)m)"))) << text;
    EXPECT_NEAR(static_cast<double>(std::stoll(parts[1])), static_cast<double>(c.hoursPast), 1000)
        << text;
  }
}

TEST_F(QuestManagerTest, ABacklogOfFewerThanThreeKindsOrAnUnknownNameIsRefused) {
  struct Case {
    const char* name;
    std::vector<std::string> backlog;
    const char* reason;
  } cases[] = {
      {"empty", {}, "names 0 different quest kinds"},
      {"one kind three times",
       {"DistanceQuestEasy", "DistanceQuestEasy", "DistanceQuestEasy"},
       "names 1 different quest kinds"},
      {"two kinds", {"DistanceQuestEasy", "IceSnapQuestEasy", "DistanceQuestEasy"}, "names 2"},
      {"an unknown name",
       {"DistanceQuestEasy", "IceSnapQuestEasy", "PlayGamesQuestEasy", "FlyQuest"},
       "no quest kind \"FlyQuest\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      QuestManager::CreateObject(c.backlog);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& refused) {
      EXPECT_NE(std::string(refused.what()).find(c.reason), std::string::npos) << refused.what();
    }
    EXPECT_EQ(GameObject::Find("QuestManager"), nullptr);
  }
  EXPECT_FALSE(QuestManager::BacklogProblem(
      {"DistanceQuestEasy", "IceSnapQuestEasy", "PlayGamesQuestEasy"}));
  EXPECT_FALSE(QuestManager::BacklogProblem(QuestKinds::Names()));
}

// The backlog is a public value: one changed after the check must stop the draw, not hang it.
TEST_F(QuestManagerTest, ADrawWithNothingLeftToDrawStopsWithAnError) {
  WriteQuests(
      {Record("PlayGamesQuestEasy", 1), Record("DistanceQuestEasy"), Record("IceSnapQuestEasy")});
  QuestManager& rotation = Start();
  StepSeconds(1);
  rotation.RemoveQuest("PlayGamesQuestEasy");
  rotation.questsBacklog = {"DistanceQuestEasy", "IceSnapQuestEasy", "NoSuchQuest"};
  rotation.NewQuests();
  EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"DistanceQuestEasy", "IceSnapQuestEasy"}));
  EXPECT_EQ(LoggedContaining("no further quest kind to draw", LogLevel::Error), 1);
  rotation.questsBacklog = {"DistanceQuestEasy", "IceSnapQuestEasy", "PlayGamesQuestHard"};
  rotation.NewQuests();
  EXPECT_EQ(ActiveNames().back(), "PlayGamesQuestHard");
}

TEST_F(QuestManagerTest, SavedEntriesThatCannotBecomeQuestsAreSkippedWithALogLine) {
  auto unknown = Record("DistanceQuestHard", 5);
  unknown->QuestName = "SwimQuestEasy";
  auto lostGoal = Record("DistanceQuestEasy", 5);
  lostGoal->Goals.push_back(nullptr);
  WriteQuests({nullptr, unknown, lostGoal, Record("IceSnapQuestEasy", 3)});
  Start();
  EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"IceSnapQuestEasy"}));
  EXPECT_EQ(Active(0).Goals[0]->CurrentAmount(), 3);
  EXPECT_TRUE(Logged("Skipped an empty saved quest"));
  EXPECT_TRUE(Logged("Skipped a saved quest of no known kind: \"SwimQuestEasy\""));
  EXPECT_TRUE(Logged("Skipped the saved quest DistanceQuestEasy: a goal is missing"));
  StepSeconds(1);
  EXPECT_EQ(SavedNames(), (std::vector<std::string>{"IceSnapQuestEasy"}));
}

TEST_F(QuestManagerTest, EachStartAddsAFreshGoalBehindTheSavedOnes) {
  WriteQuests({Record("CollectSnowflakeQuestEasy", 2)});
  Restart(kHour);
  StepSeconds(1);
  Restart(2 * kHour);
  ASSERT_EQ(Active(0).Goals.size(), 3u);
  EXPECT_EQ(Active(0).Goals[0]->CurrentAmount(), 2);
  Collect(1);
  QuestManager::instance->UpdateQuests();
  EXPECT_TRUE(Active(0).Completed);
  EXPECT_EQ(ReadPlayer().activeQuests->at(0)->Goals.size(), 3u);
}

// Files of older versions: no quests at all with fewer upgrades and characters, and the
// tutorial's reset (three empty entries, no draw time).
TEST_F(QuestManagerTest, FilesOfOlderVersionsStartAFreshDraw) {
  for (bool tutorialReset : {false, true}) {
    SCOPED_TRACE(tutorialReset);
    StopEngine();
    PlayerData data = PlayerData::Default();
    if (tutorialReset) data.activeQuests.emplace(3);
    WritePlayer(data);
    StartEngine();
    Start();
    EXPECT_EQ(ActiveNames().size(), 3u);
    StepSeconds(1);
    EXPECT_EQ(SavedNames().size(), 3u);
  }
}

TEST_F(QuestManagerTest, NoSavedQuestsWithinThePeriodLeaveThePanelEmptyUntilTheNextDraw) {
  PlayerData data = PlayerData::Default();
  data.questsAssignedTime = uint64_t(kStartTicks - kHour);
  WritePlayer(data);
  Start();
  StepSeconds(2);
  EXPECT_TRUE(ActiveNames().empty());
  Restart(kDay);
  StepSeconds(1);
  EXPECT_EQ(ActiveNames().size(), 3u);
}

}  // namespace
}  // namespace floe::testing
