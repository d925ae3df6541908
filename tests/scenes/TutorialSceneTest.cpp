// The tutorial scene as the game builds it: played by its input script from the first touch to
// the main screen, a fall that restarts it, and what the save file says after.
#include <gtest/gtest.h>

#include "board/BoardLoader.h"
#include "board/IceBlock.h"
#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "progress/SaveSystem.h"
#include "run/HintArrow.h"
#include "scenes/MenuFixture.h"
#include "scenes/TutorialScene.h"

namespace floe::testing {
namespace {

constexpr float kSixtieth = 1.0f / 60;  // the script counts frames of the headless game

class TutorialSceneTest : public MenuFixture {
 protected:
  void LoadScript(const std::string& file) {
    std::string error;
    ASSERT_TRUE(script_.Load(BoardLoader::ContentPath(file), error)) << error;
  }
  // Plays frames as the game loop does: the script's commands of a frame, then the frame.
  void Play(std::int64_t until) {
    while (frame_ < until) {
      ++frame_;
      script_.Feed(frame_, engine().input(), Camera::MainWorldToScreen);
      engine().Frame(kSixtieth);
    }
  }
  std::string ActivePanel() {
    GameObject* canvas = Object("TutorialUI");
    if (!canvas) return "<no tutorial>";
    std::string active;
    for (std::size_t i = 0; i < canvas->childCount(); ++i) {
      GameObject& panel = canvas->GetChild(i);
      if (panel.activeSelf() && panel.name.starts_with("Tutorial")) active += panel.name;
    }
    return active;
  }
  float Height() { return GameObject::Find("Player")->transform.position().y; }
  InputScript script_;
  std::string parseError_;
  std::int64_t frame_ = 0;
};

// A new player's whole tutorial, checked at the end of each stretch of the script.
TEST_F(TutorialSceneTest, TheScriptedPlayerGoesFromTheFirstTouchToTheMainScreen) {
  StartGame("Tutorial");  // no save yet: a new player
  ASSERT_EQ(SceneManager::ActiveSceneName(), "Tutorial");
  EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), TutorialScene::kBuildIndex);
  EXPECT_EQ(ActivePanel(), "Tutorial1");
  LoadScript("tutorial/tutorial_play.input");
  struct Checkpoint {
    std::int64_t frame;
    const char* panel;
    float lowest, highest;  // where the character is
  };
  for (Checkpoint c :
       {Checkpoint{25, "Tutorial2", 1, 1}, Checkpoint{190, "Tutorial3", 3, 7},
        Checkpoint{480, "Tutorial4", 12, 16}, Checkpoint{700, "Tutorial5", 16, 20},
        Checkpoint{1100, "Tutorial6", 28, 28}, Checkpoint{1300, "TutorialEnd", 28, 28}}) {
    Play(c.frame);
    SCOPED_TRACE(c.frame);
    EXPECT_EQ(ActivePanel(), c.panel);
    // The character stops within its arrival radius (0.1) of a cell centre.
    EXPECT_GE(Height(), c.lowest - 0.11f);
    EXPECT_LE(Height(), c.highest + 0.11f);
  }
  EXPECT_TRUE(Active("TutorialUI/TutorialEnd/Message"));
  EXPECT_EQ(GameObject::Find("SnowBank"), nullptr);  // cleared by the fourth step
  Play(1600);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScreen");
  EXPECT_TRUE(store().tutorialDone);
  PlayerData saved = SaveSystem::LoadData().value();
  EXPECT_TRUE(saved.finishedTutorial);
  EXPECT_EQ(saved.fish, 6);                 // one on the ice at the end of each stretch, on the way
  EXPECT_EQ(saved.questsAssignedTime, 0u);  // the first finish lets fresh quests be drawn
  ASSERT_TRUE(saved.activeQuests.has_value());
  for (const auto& quest : *saved.activeQuests) EXPECT_EQ(quest, nullptr);
  EXPECT_FALSE(Active("MainScreen/TutorialOffer"));
}

// The long block snapped beside the start instead of under the landing: the character climbs
// onto it, it melts under him and he falls in. The tutorial starts again from its first panel.
TEST_F(TutorialSceneTest, AFallIntoTheWaterStartsTheTutorialAgain) {
  WriteSave({.fish = 7, .tutorial = false});
  StartGame("Tutorial");
  ASSERT_TRUE(script_.Parse("10 down 0 270 480\n11 up 0 270 480\n30-70 drag 0 1 6 1 5 world\n",
                            "fall.input", parseError_))
      << parseError_;
  Play(200);
  ASSERT_EQ(ActivePanel(), "Tutorial3");
  std::string saved = SaveFileBytes();
  GameObject* block = GameObject::Find("IceBlock a");
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(block->GetComponent<IceBlock>()->HasSnapped());
  bool restarted = false;
  while (frame_ < 200 + 60 * 40 && !restarted) {
    Play(frame_ + 1);
    restarted = ActivePanel() == "Tutorial1";
  }
  ASSERT_TRUE(restarted) << "still no fall after 40 s";
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Tutorial");
  EXPECT_FLOAT_EQ(Height(), 1);
  GameObject* again = GameObject::Find("IceBlock a");
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->GetComponent<IceBlock>()->HasSnapped());
  EXPECT_NE(GameObject::Find("SnowBank"), nullptr);
  EXPECT_EQ(store().Fish(), 7);
  EXPECT_FALSE(store().tutorialDone);
  EXPECT_EQ(SaveFileBytes(), saved);  // a restart records nothing
}

// A player who had finished it and plays it again keeps the quests under way.
TEST_F(TutorialSceneTest, PlayingItAgainKeepsTheQuests) {
  WriteSave({.tutorial = true});
  StartGame("MainScreen");
  store().SaveProgress();  // the quests drawn at this start, in the file
  PlayerData before = SaveSystem::LoadData().value();
  ASSERT_TRUE(before.activeQuests.has_value());
  ASSERT_NE(before.activeQuests->at(0), nullptr);
  ASSERT_TRUE(engine().LoadSceneNow("Tutorial"));
  LoadScript("tutorial/tutorial_play.input");
  Play(1600);
  ASSERT_EQ(SceneManager::ActiveSceneName(), "MainScreen");
  PlayerData after = SaveSystem::LoadData().value();
  EXPECT_TRUE(after.finishedTutorial);
  EXPECT_EQ(after.questsAssignedTime, before.questsAssignedTime);
  ASSERT_TRUE(after.activeQuests.has_value());
  EXPECT_EQ(after.activeQuests->at(0)->QuestName, before.activeQuests->at(0)->QuestName);
}

// The turn step asks for a turn: the left flat block turns where it lies at the first tap, and
// while the step's hint is up an arrow stands above that block.
TEST_F(TutorialSceneTest, TheTurnStepsLeftBlockTurnsWhereItLiesAndItsHintPointsAtIt) {
  StartGame("Tutorial");
  std::string error;
  ASSERT_TRUE(
      script_.Parse("10 down 0 270 480\n11 up 0 270 480\n"
                    "30-70 drag 0 1 6 3 5 world\n"  // block a, as the scripted play
                    "300 down 0 1 10 world\n302 up 0 1 10 world\n",  // a tap on b
                    "turn step", error))
      << error;
  Play(299);
  ASSERT_EQ(ActivePanel(), "Tutorial3");
  ASSERT_TRUE(Active("TutorialUI/Tutorial3/Hint"));
  GameObject* arrow = GameObject::Find("HintArrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->GetComponent<SpriteRenderer>()->enabled());
  Vector3 at = arrow->transform.position();
  EXPECT_NEAR(at.x, 1.5f, 0.01f);  // over the middle of b, (1, 10) and (2, 10)
  EXPECT_NEAR(at.y, 11, HintArrow::kBobHeight + 0.01f);
  Play(310);
  GameObject* b = GameObject::Find("IceBlock b");
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(Mathf::NormalizeAngle(b->transform.rotation()), 90);
  EXPECT_EQ(b->GetComponent<IceBlock>()->turnsRefused, 0);
}

}  // namespace
}  // namespace floe::testing
