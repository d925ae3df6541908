#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "board/IceBlock.h"
#include "character/CharacterController.h"
#include "menus/EndlessGameUIManager.h"
#include "menus/SoundManager.h"
#include "pickups/Fish.h"
#include "platform/io/Settings.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/screen/HeadlessPresenter.h"
#include "platform/scene/Time.h"
#include "platform/services/leaderboard/LeaderboardStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "progress/GameManager.h"
#include "run/InGame.h"
#include "scenes/MenuFixture.h"

namespace floe::testing {
namespace {

// The endless run's screen as a player meets it: from the main screen into a run, the pause
// panel, the sound switch, the game-over panel and the best distance, through the game's own
// scenes and taps on their controls.
class RunScreenTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    WriteSave({.fish = 40, .gfish = 3});
    Settings::SetInt("GDPRAccepted", 1);
    Settings::SetInt("TutorialDone", 1);
  }
  CharacterController* Character() const {
    GameObject* player = GameObject::Find("Player");
    return player ? player->GetComponent<CharacterController>() : nullptr;
  }
  // Ends the run as a fall at height `y` with the respawn used up would. The penguin is put
  // back where it stood, so that the camera keeps the board in view.
  void EndRunAt(float y) {
    CharacterController* character = Character();
    ASSERT_NE(character, nullptr);
    character->respawnedOnce = true;
    Vector3 stood = character->transform().position();
    character->transform().SetPosition({stood.x, y, 0});
    character->Die();
    character->transform().SetPosition(stood);
    Step(60);  // the end is shown 0.8 s later; the leaderboard answers meanwhile
  }
  std::optional<int64_t> StoredBest() const {
    LeaderboardStore store;
    store.Open((dataDir_ / "leaderboards.json").string());
    auto score = store.LocalScore(EndlessGameUIManager::kLeaderboard);
    return score ? std::optional<int64_t>(score->value) : std::nullopt;
  }
  // The lowest free block, the first one in view.
  IceBlock* AFreeBlock() const {
    IceBlock* lowest = nullptr;
    for (auto& object : engine_->objects())
      if (object && !object->IsDestroying())
        if (auto* block = object->GetComponent<IceBlock>(); block && !block->HasSnapped())
          if (!lowest || block->transform().position().y < lowest->transform().position().y)
            lowest = block;
    return lowest;
  }
};

TEST_F(RunScreenTest, FromTheMainScreenIntoARunAndHomeThroughTheGameOverPanel) {
  StartGame("MainScreen");
  Tap("MainScreen/PlayButton");
  Tap("MainScreen/EndlessButton");
  Step();
  ASSERT_EQ(engine().activeScene(), "EndlessGame");
  EXPECT_TRUE(Active("UIManager/PauseButton"));
  EXPECT_FALSE(Active("UIManager/GameOverScreen"));

  EndRunAt(57.4f);
  EXPECT_TRUE(Active("UIManager/GameOverScreen"));
  EXPECT_FALSE(Active("UIManager/PauseButton"));
  EXPECT_EQ(Text("UIManager/GameOverScreen/DistanceText"), "DISTANCE: 57");
  EXPECT_EQ(Text("UIManager/GameOverScreen/FishBalance/FishBalanceText"), "40");
  EXPECT_EQ(Text("UIManager/GameOverScreen/GFishBalance/GFishBalanceText"), "3");
  EXPECT_EQ(Time::timeScale(), 0);

  Tap("UIManager/GameOverScreen/GameOverHome");
  EXPECT_EQ(engine().activeScene(), "MainScreen");
  EXPECT_EQ(Time::timeScale(), 1);
  float before = Time::time();
  Step(10);
  EXPECT_GT(Time::time(), before) << "the main screen was left with time stopped";
}

TEST_F(RunScreenTest, PauseStopsTimeAndTheBoardIgnoresTouchesUntilResumed) {
  StartGame("EndlessGame");
  Step(5);
  Tap("UIManager/PauseButton");
  ASSERT_TRUE(Active("UIManager/PausePanel"));
  EXPECT_TRUE(InGame::gamePaused);
  EXPECT_EQ(Time::timeScale(), 0);

  IceBlock* block = AFreeBlock();
  ASSERT_NE(block, nullptr);
  Vector3 blockAt = block->transform().position();
  float gameTime = Time::time();
  // A drag across the board while paused: neither the panel nor the board lets it move a block.
  TouchDown(0, blockAt.xy());
  Step(10);
  for (int i = 1; i <= 10; ++i) {
    TouchMove(0, blockAt.xy() + Vector2{0.2f * static_cast<float>(i), -0.1f});
    Step();
  }
  TouchUp(0, blockAt.xy() + Vector2{2, -1});
  Step(30);
  EXPECT_EQ(block->transform().position().x, blockAt.x);
  EXPECT_EQ(block->transform().position().y, blockAt.y);
  EXPECT_EQ(Time::time(), gameTime);

  Tap("UIManager/PausePanel/Resume");
  EXPECT_FALSE(Active("UIManager/PausePanel"));
  EXPECT_FALSE(InGame::gamePaused);
  Step(10);
  EXPECT_GT(Time::time(), gameTime);
}

// A block held when the second finger pauses, and let go under the pause panel: after the
// pause a touch that begins on the water must not drag that block from afar.
TEST_F(RunScreenTest, ABlockLetGoWhilePausedIsNotDraggedByTheNextTouch) {
  StartGame("EndlessGame");
  Step(5);
  IceBlock* block = AFreeBlock();
  ASSERT_NE(block, nullptr);
  Vector2 grab;
  for (std::size_t i = 0; i < block->gameObject().childCount(); ++i)
    if (GameObject& cell = block->gameObject().GetChild(i); cell.CompareTag("SmallBlock"))
      grab = cell.transform.position().xy();
  TouchDown(0, grab);
  Step(8);
  TouchMove(0, grab + Vector2{0, 0.3f});
  Step(2);
  // A second finger taps the pause button while the first still holds the block.
  Rect pause = Object("UIManager/PauseButton")->GetComponent<RectTransform>()->screenRect();
  Vector2 onPause{pause.x + pause.width / 2, pause.y + pause.height / 2};
  engine().input().FingerDown(1, onPause);
  Step();
  engine().input().FingerUp(1, onPause);
  Step();
  ASSERT_TRUE(InGame::gamePaused);
  TouchUp(0, grab + Vector2{0, 0.3f});
  Step(2);
  Tap("UIManager/PausePanel/Resume");
  Vector3 blockAt = block->transform().position();
  std::optional<Vector2> open;
  for (float y = blockAt.y + 1; y < blockAt.y + 6 && !open; y += 1)
    for (float x = 1; x <= 6 && !open; x += 1)
      if (!Physics2D::OverlapPoint({x, y}, ~0)) open = Vector2{x, y};
  ASSERT_TRUE(open) << "no open water above the block";
  Vector2 water = *open;
  TouchDown(0, water);
  Step(8);
  for (int i = 1; i <= 10; ++i) {
    TouchMove(0, water + Vector2{0, 0.3f * static_cast<float>(i)});
    Step();
  }
  TouchUp(0, water + Vector2{0, 3});
  Step(5);
  EXPECT_NEAR(block->transform().position().y, blockAt.y, 0.01f)
      << "a touch that began on the water dragged the block let go while paused";
}

TEST_F(RunScreenTest, ARunEnteredWithTimeStoppedPlays) {
  StartGame("MainScreen");
  Time::SetTimeScale(0);
  ASSERT_TRUE(engine().LoadSceneNow("EndlessGame"));
  Step();
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(RunScreenTest, TheBestDistanceIsKeptAcrossRestartsAndOnlyABetterOneIsSent) {
  StartGame("EndlessGame");
  const std::string newBest = "UIManager/GameOverScreen/NewBest";
  EndRunAt(57.9f);
  EXPECT_EQ(StoredBest(), 57);
  EXPECT_EQ(Text("UIManager/GameOverScreen/BestDistanceText"), "BEST: 57");
  EXPECT_TRUE(Active(newBest));  // the first run is the best so far

  Restart("EndlessGame");
  EndRunAt(30);
  EXPECT_EQ(StoredBest(), 57);
  EXPECT_EQ(Text("UIManager/GameOverScreen/DistanceText"), "DISTANCE: 30");
  EXPECT_EQ(Text("UIManager/GameOverScreen/BestDistanceText"), "BEST: 57");
  EXPECT_FALSE(Active(newBest));

  Restart("EndlessGame");
  EndRunAt(57);
  EXPECT_EQ(StoredBest(), 57);
  EXPECT_FALSE(Active(newBest));  // equal is not better

  Restart("EndlessGame");
  EndRunAt(58);
  EXPECT_EQ(StoredBest(), 58);
  EXPECT_EQ(Text("UIManager/GameOverScreen/BestDistanceText"), "BEST: 58");
  EXPECT_TRUE(Active(newBest));
}

// No game over is announced for this end, so nothing goes to the leaderboard; the panel shows
// the run's own figures all the same: its distance, the fish caught and the balances.
TEST_F(RunScreenTest, ARunEndedWithNoBlockInViewShowsItsFiguresAndReportsItsDistance) {
  StartGame("EndlessGame");
  Step(5);
  // The penguin picks up three fish and is put on a floe higher up the first chunk.
  int caught = 0;
  for (auto& object : engine().objects())
    if (auto* fish = object ? object->GetComponent<Fish>() : nullptr; fish && caught < 3) {
      fish->Collect();
      ++caught;
    }
  ASSERT_EQ(caught, 3);
  CharacterController* character = Character();
  ASSERT_NE(character, nullptr);
  GameObject* floe = nullptr;
  for (auto& object : engine().objects())
    if (object && object->CompareTag("FixedBlock") && object->transform.position().y >= 9 &&
        (!floe || object->transform.position().y < floe->transform.position().y))
      floe = object.get();
  ASSERT_NE(floe, nullptr);
  Vector3 on = floe->transform.position();
  character->transform().SetPosition({on.x, on.y, 0});
  int distance = static_cast<int>(on.y);
  for (auto& object : engine().objects())
    if (object && object->GetComponent<IceBlock>()) GameObject::Destroy(object.get());
  Step(60);
  ASSERT_TRUE(Active("UIManager/GameOverScreen"));
  EXPECT_EQ(Character(), nullptr) << "the run did not end for want of blocks";
  EXPECT_EQ(Text("UIManager/GameOverScreen/DistanceText"), "DISTANCE: " + std::to_string(distance));
  EXPECT_EQ(Text("UIManager/GameOverScreen/RunFish/RunFishText"), "3");
  EXPECT_TRUE(Active("UIManager/GameOverScreen/FishBalance"));
  EXPECT_EQ(Text("UIManager/GameOverScreen/FishBalance/FishBalanceText"),
            std::to_string(GameManager::instance->Fish()));
  EXPECT_GT(GameManager::instance->Fish(), 40);
  EXPECT_TRUE(Active("UIManager/GameOverScreen/GFishBalance"));
  EXPECT_EQ(Text("UIManager/GameOverScreen/GFishBalance/GFishBalanceText"), "3");
  EXPECT_FALSE(Active("UIManager/PauseButton"));
  // The distance is the player's however the run ended: it goes to the leaderboard too.
  EXPECT_EQ(StoredBest(), distance);
  EXPECT_EQ(Text("UIManager/GameOverScreen/BestDistanceText"), "BEST: " + std::to_string(distance));
  Tap("UIManager/GameOverScreen/GameOverHome");
  EXPECT_EQ(engine().activeScene(), "MainScreen");
  EXPECT_EQ(Time::timeScale(), 1);
}

struct WayOut {
  const char* name;
  bool paused;         // from the pause panel, else from the game-over panel
  const char* button;  // under that panel
  const char* scene;
};

class RunScreenWayOutTest : public RunScreenTest, public ::testing::WithParamInterface<WayOut> {};

// Every way out of a run screen, paused or over, leaves time running.
TEST_P(RunScreenWayOutTest, LeavesTimeRunning) {
  StartGame("EndlessGame");
  std::string panel = GetParam().paused ? "UIManager/PausePanel" : "UIManager/GameOverScreen";
  if (GetParam().paused)
    Tap("UIManager/PauseButton");
  else
    EndRunAt(12);
  ASSERT_TRUE(Active(panel));
  ASSERT_EQ(Time::timeScale(), 0);
  Tap(panel + "/" + GetParam().button);
  Step();
  EXPECT_EQ(engine().activeScene(), GetParam().scene);
  EXPECT_EQ(Time::timeScale(), 1);
  // The run flags are the next run's to set; a run started again has them at once.
  if (std::string(GetParam().scene) == "EndlessGame") {
    EXPECT_FALSE(InGame::gamePaused);
    EXPECT_TRUE(InGame::playerAlive);
    EXPECT_NE(Character(), nullptr);
    EXPECT_FALSE(Active("UIManager/PausePanel"));
    EXPECT_FALSE(Active("UIManager/GameOverScreen"));
  }
  float before = Time::time();
  Step(10);
  EXPECT_GT(Time::time(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, RunScreenWayOutTest,
    ::testing::Values(WayOut{"PausedHome", true, "PauseHome", "MainScreen"},
                      WayOut{"PausedRestart", true, "PauseRetry", "EndlessGame"},
                      WayOut{"OverHome", false, "GameOverHome", "MainScreen"},
                      WayOut{"OverPlayAgain", false, "PlayAgain", "EndlessGame"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SwitchCase {
  const char* name;
  int efxMuted, musicMuted;
  bool mutedAfter;
};

class RunSoundSwitchTest : public RunScreenTest,
                           public ::testing::WithParamInterface<SwitchCase> {};

// The run's one switch follows the effects setting and writes it to both keys.
TEST_P(RunSoundSwitchTest, OnePressStoresTheFlippedEffectsSettingForBoth) {
  const SwitchCase& c = GetParam();
  Settings::SetInt("EFXMuted", c.efxMuted);
  Settings::SetInt("MusicMuted", c.musicMuted);
  StartGame("EndlessGame");
  SoundManager& sound = *SoundManager::instance;
  EXPECT_EQ(sound.efxSource->mute, c.efxMuted != 0);
  EXPECT_EQ(sound.musicSource->mute, c.musicMuted != 0);
  auto glyph = [&] {
    return Object("UIManager/PausePanel/SoundToggle/SoundToggleIcon")
        ->GetComponent<UIImage>()
        ->sprite;
  };
  EXPECT_EQ(glyph(), c.efxMuted ? "icon_sound_off.svg" : "icon_sound_on.svg");

  Tap("UIManager/PauseButton");
  Tap("UIManager/PausePanel/SoundToggle");
  EXPECT_EQ(Settings::GetInt("EFXMuted"), c.mutedAfter ? 1 : 0);
  EXPECT_EQ(Settings::GetInt("MusicMuted"), c.mutedAfter ? 1 : 0);
  EXPECT_EQ(sound.efxSource->mute, c.mutedAfter);
  EXPECT_EQ(sound.musicSource->mute, c.mutedAfter);
  EXPECT_EQ(glyph(), c.mutedAfter ? "icon_sound_off.svg" : "icon_sound_on.svg");
  EXPECT_TRUE(Active("UIManager/PausePanel")) << "the switch does not close the pause panel";
}

INSTANTIATE_TEST_SUITE_P(Settings, RunSoundSwitchTest,
                         ::testing::Values(SwitchCase{"BothOn", 0, 0, true},
                                           SwitchCase{"MusicAlreadyOff", 0, 1, true},
                                           SwitchCase{"EffectsOffMusicOn", 1, 0, false},
                                           SwitchCase{"BothOff", 1, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScreenSize {
  int width, height;
};

// The pause and game-over panels drawn by the real renderer at a phone's sizes. The pictures
// go to the test's data directory, or to $FLOE_SCREENSHOT_DIR to be looked at.
class RunScreenPicturesTest : public RunScreenTest,
                              public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    RunScreenTest::SetUp();
    StopEngine();
    options_.screenWidth = GetParam().width;
    options_.screenHeight = GetParam().height;
    StartEngine();
    screen_ = std::make_unique<HeadlessPresenter>(engine());
    WriteSave({.fish = 2450, .gfish = 120});
    Settings::SetInt("GDPRAccepted", 1);
    Settings::SetInt("TutorialDone", 1);
  }
  void TearDown() override {
    screen_.reset();
    RunScreenTest::TearDown();
  }
  void Shoot(const std::string& name) {
    Step(2);
    screen_->Draw();
    const char* dir = std::getenv("FLOE_SCREENSHOT_DIR");
    std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    std::filesystem::path path =
        (dir ? std::filesystem::path(dir) : dataDir_) / (name + "_" + size + ".png");
    EXPECT_TRUE(screen_->SaveScreenshot(path.string()));
  }
  std::unique_ptr<HeadlessPresenter> screen_;
};

TEST_P(RunScreenPicturesTest, ThePauseAndGameOverPanels) {
  StartGame("EndlessGame");
  Step(30);
  Tap("UIManager/PauseButton");
  Shoot("run_pause");
  Tap("UIManager/PausePanel/Resume");
  EndRunAt(0.4f);  // where the penguin stands, so that the big score agrees
  ASSERT_TRUE(Active("UIManager/GameOverScreen"));
  Shoot("run_game_over");
}

INSTANTIATE_TEST_SUITE_P(Phones, RunScreenPicturesTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace floe::testing
