// The campaign's two scenes played as a person would: a level chosen on the map, started from
// the level-start panel, finished or left through the level's panels, over real save files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "bot/Bot.h"
#include "campaign/CampaignGameUIManager.h"
#include "campaign/CampaignLevelEnd.h"
#include "campaign/VictoryStars.h"
#include "pickups/ICollectible.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/io/Settings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "progress/CampaignData.h"
#include "progress/LevelController.h"
#include "progress/SaveSystem.h"
#include "run/InGameEvents.h"
#include "scenes/CampaignLevelScene.h"
#include "scenes/MenuFixture.h"

namespace floe {
namespace {

// The star as the pickups report it: the collectible with ID 11.
class CollectedStar : public ICollectible {
 public:
  int ID() const override { return CampaignLevelEnd::kStarID; }
  void Collect() override {}
};

// One block to snap beside the penguin's floe, and the penguin walks onto the end line.
constexpr const char* kOneMove = "name: Tutorial1\norigin: 1 0\n======\n......\n#P#.a.\n";
// Water between the penguin and the end line, and one block too small to bridge it, left
// where it floats: the level goes on (without a block in view it would be lost at once).
constexpr const char* kNeverFinished =
    "name: Tutorial1\norigin: 1 0\n======\n......\n......\n......\n#P#..a\n";
// The same with the endless mode's trigger on a floe on the way.
constexpr const char* kOverTheTrigger =
    "name: Tutorial1\norigin: 1 0\n======\nUUU...\n......\n#P#.a.\n";

constexpr const char* kLevel1 = "CampaignUI/MapView/MapContent/Level1";
constexpr const char* kPlay = "CampaignUI/LevelStart/LevelStartDialog/PlayButton";
constexpr const char* kVictory = "GameUI/Victory";
constexpr const char* kHeart = "GameUI/LoseLifeAnimation";

constexpr int kHalfSecond = 30;  // frames of 0.02 s, with room

class CampaignScenesTest : public testing::MenuFixture {
 protected:
  void TearDown() override {
    CampaignLevelScene::SetLevelsDirectory("");
    CampaignLevelScene::SetLevelFile("");
    MenuFixture::TearDown();
  }
  // The first level's file is `text`; the game starts on the map with `lives`.
  void Start(const char* text, int lives) {
    std::filesystem::path dir = dataDir_ / "levels";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Tutorial1.txt") << text;
    CampaignLevelScene::SetLevelsDirectory(dir.string());
    Save save;
    save.fish = 10;
    save.lives = lives;
    save.livesStamp = static_cast<uint64_t>(kStartTicks);
    WriteSave(save);
    StartGame("Campaign");
  }
  // The first level from the map: its button, then the panel's play button.
  void PlayFirstLevel() {
    Tap(kLevel1);
    ASSERT_TRUE(Active("CampaignUI/LevelStart"));
    Tap(kPlay);
    Step(2);
    ASSERT_NE(Object("LevelEnd"), nullptr) << "the level did not load";
  }
  void Collect(int stars) {
    CollectedStar star;
    for (int i = 0; i < stars; ++i) InGameEvents::ItemCollected(star);
  }
  // The game's own player plays the level through touches.
  bool StepUntilVictory() {
    Bot bot;
    for (int i = 0; i < 900 && !Active(kVictory); ++i) {
      bot.BeforeFrame(engine().input());
      Step();
    }
    return Active(kVictory);
  }
  int LoggedExactly(const std::string& text) const {
    const auto& lines = engine_->log().lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const LogLine& l) { return l.text == text; }));
  }
  std::shared_ptr<Level> Record(const char* name) {
    return LevelController::instance->FindLevel(name);
  }
};

// First finish with two stars pays 100, a finish with three 50 more, a third finish nothing;
// the stars, the next level's lock and the map's buttons follow.
TEST_F(CampaignScenesTest, TheBonusIsPaidOnceForEachNewStar) {
  Start(kOneMove, 3);
  struct Finish {
    int stars, bonus, fishAfter;
  };
  for (Finish finish : {Finish{2, 100, 110}, Finish{3, 50, 160}, Finish{3, 0, 160}}) {
    PlayFirstLevel();
    Collect(finish.stars);
    ASSERT_TRUE(StepUntilVictory());
    EXPECT_EQ(store().Fish(), finish.fishAfter) << finish.stars << " stars";
    EXPECT_EQ(Text("GameUI/Victory/VictoryBox/VictoryFish/VictoryFishCount"),
              std::to_string(finish.bonus));
    EXPECT_EQ(Record("Tutorial1")->Stars, finish.stars);
    EXPECT_EQ(store().Lives(), 3) << "a finished level costs no life";
    Tap("GameUI/Victory/VictoryBox/MapButton");
    Step(2);
    ASSERT_NE(Object("CampaignUI"), nullptr);
  }
  EXPECT_FALSE(Record("Tutorial2")->Locked);
  EXPECT_FALSE(Active("CampaignUI/MapView/MapContent/Level2/Lock"));
  EXPECT_TRUE(Active("CampaignUI/MapView/MapContent/Level3/Lock"));
  // The stars and the unlock are in the campaign file: a new start reads them back.
  Restart("Campaign");
  EXPECT_EQ(Record("Tutorial1")->Stars, 3);
  EXPECT_FALSE(Record("Tutorial2")->Locked);
}

// The end line plays the winning clip on the effects channel as the victory panel opens.
TEST_F(CampaignScenesTest, TheEndLinePlaysTheWinningClip) {
  Start(kOneMove, 3);
  PlayFirstLevel();
  auto& sound = dynamic_cast<SilentAudioBackend&>(AudioOutput::Current().backend());
  ASSERT_TRUE(StepUntilVictory());
  EXPECT_EQ(sound.LastClip(AudioBackend::kEffectsChannel), "win");
}

// A chance of 1 never shows the interstitial advert: the draw is never below 1.
TEST_F(CampaignScenesTest, AChanceOfOneNeverShowsAnAdvert) {
  Start(kOneMove, 3);
  int before = LoggedExactly("False");
  for (int i = 0; i < 200; ++i) CampaignGameUIManager::ShowInterstitialAdWithChance(1);
  EXPECT_EQ(LoggedExactly("False") - before, 200);
  EXPECT_EQ(LoggedExactly("True"), 0);
}

// Crossing the level's trigger opens the endless mode; a level without one leaves it shut.
TEST_F(CampaignScenesTest, TheTriggerOnTheWayOpensTheEndlessMode) {
  for (const char* level : {kOneMove, kOverTheTrigger}) {
    Start(level, 3);
    PlayFirstLevel();
    ASSERT_TRUE(StepUntilVictory());
    EXPECT_EQ(Settings::GetInt("TutorialDone"), level == kOverTheTrigger ? 1 : 0);
    Restart("Campaign");
  }
}

// Retrying or leaving an unfinished level spends a life; without lives a retry does nothing
// and leaving still returns to the map.
TEST_F(CampaignScenesTest, RetryAndLeaveSpendALifeUntilThereAreNone) {
  Start(kNeverFinished, 2);
  PlayFirstLevel();
  Tap("GameUI/TopBar/PauseButton");
  ASSERT_TRUE(Active("GameUI/Pause"));
  Tap("GameUI/Pause/PauseBox/RetryButton");
  EXPECT_FALSE(ButtonAt("GameUI/Pause/PauseBox/HomeButton").interactable)
      << "the way out is shut while the life is spent";
  EXPECT_TRUE(Active(kHeart)) << "the spent life's heart breaks on the screen";
  Step(kHalfSecond);
  EXPECT_EQ(store().Lives(), 1);
  ASSERT_NE(Object("LevelEnd"), nullptr);
  EXPECT_FALSE(Active("GameUI/Pause")) << "the retried level starts afresh";
  Tap("GameUI/TopBar/PauseButton");
  Tap("GameUI/Pause/PauseBox/HomeButton");
  EXPECT_TRUE(Active(kHeart));
  Step(kHalfSecond);
  EXPECT_EQ(store().Lives(), 0);
  ASSERT_NE(Object("CampaignUI"), nullptr);
  // No lives: the play button offers lives instead of the level.
  Tap(kLevel1);
  Tap(kPlay);
  Step(2);
  EXPECT_EQ(Object("LevelEnd"), nullptr);
  EXPECT_TRUE(Active("CampaignUI/ExtraLivesPanel"));
  EXPECT_EQ(store().Lives(), 0);
}

// A level file played on its own (`--level FILE`) was never started from the map: leaving it
// takes no life.
TEST_F(CampaignScenesTest, ALevelFilePlayedOnItsOwnCostsNoLife) {
  Start(kNeverFinished, 4);
  CampaignLevelScene::SetLevelFile((dataDir_ / "levels" / "Tutorial1.txt").string());
  ASSERT_TRUE(engine().LoadSceneNow(CampaignLevelScene::kName));
  Step(2);
  Tap("GameUI/TopBar/PauseButton");
  Tap("GameUI/Pause/PauseBox/HomeButton");
  EXPECT_FALSE(Active(kHeart)) << "no life, no broken heart";
  Step(kHalfSecond);
  EXPECT_EQ(store().Lives(), 4);
  EXPECT_NE(Object("CampaignUI"), nullptr);
}

// A campaign file from an early version names its levels as it likes, even as paths: level 1
// is played from the game's own file for level 1 all the same, and no other file is read.
TEST_F(CampaignScenesTest, ALevelIsFoundByItsNumberWhateverTheFileCallsIt) {
  for (const char* stored : {"First steps", "../outside", "/dev/zero"}) {
    Start(kOneMove, 3);
    std::ofstream(dataDir_ / "outside.txt") << kNeverFinished;  // what "../outside" would be
    CampaignData early;
    early.campaignVersion = 1;
    for (int32_t id = 1; id <= 20; ++id)
      early.levels.push_back(std::make_shared<Level>(
          id, id == 1 ? stored : "Stage " + std::to_string(id), false, 0, id != 1));
    SaveSystem::SaveCampaign(early);
    Restart("Campaign");
    ASSERT_EQ(LevelController::instance->levels.size(), 80u);
    PlayFirstLevel();
    ASSERT_TRUE(StepUntilVictory()) << "level 1 stored as '" << stored << "'";
    EXPECT_EQ(LevelController::instance->FindLevel(stored)->Stars, 0);
    EXPECT_FALSE(LevelController::instance->FindLevel("Stage 2")->Locked);
    Restart("Campaign");
  }
}

// The start panel says the goal, the end row is drawn as a finish line, and the victory panel's
// stars light one after another, each with its own note.
TEST_F(CampaignScenesTest, TheFinishLineIsDrawnAndTheStarsLightOneAfterAnother) {
  Start(kOneMove, 3);
  Tap(kLevel1);
  EXPECT_EQ(Text("CampaignUI/LevelStart/LevelStartDialog/Goal"),
            "Reach the flag. Collect the stars on the way.");
  Tap(kPlay);
  Step(2);
  GameObject* line = Object("FinishLine");
  ASSERT_NE(line, nullptr);
  int bands = 0, flags = 0;
  for (GameObject* piece : line->children()) {
    auto* sprite = piece->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(
        std::round(piece->transform.position().y - 0.01f),
        static_cast<float>(Object("LevelEnd")->GetComponent<CampaignLevelEnd>()->endLineY));
    bands += sprite->sprite == "finish_line.svg";
    flags += sprite->sprite == "finish_flag.svg";
  }
  EXPECT_EQ(bands, 6);
  EXPECT_EQ(flags, 2);
  Collect(2);
  ASSERT_TRUE(StepUntilVictory());
  auto* lighting = Object("GameUI/Victory/VictoryBox/StarCovers")->GetComponent<VictoryStars>();
  ASSERT_NE(lighting, nullptr);
  std::vector<int> litAt;  // the frame each star lit, counted from the panel's opening
  std::vector<std::string> notes;
  for (int f = 0; f < 100; ++f) {
    int before = lighting->lit();
    Step();
    if (lighting->lit() == before) continue;
    litAt.push_back(f);
    notes.push_back(lighting->voice->clip ? lighting->voice->clip->name : "");
  }
  ASSERT_EQ(litAt.size(), 2u);         // two stars earned, two lit
  EXPECT_GE(litAt[1] - litAt[0], 18);  // 0.4 s apart, in frames of 0.02 s
  EXPECT_EQ(notes, (std::vector<std::string>{"victory_star_1", "victory_star_2"}));
}

}  // namespace
}  // namespace floe
