// The tutorial's chain of panels on a small stand-in scene: a "Player" object the test lifts,
// a block the test snaps, touches through the real input path, game time in fixed frames.
#include <gtest/gtest.h>

#include "run/ISnappable.h"
#include "run/Tutorial1.h"
#include "run/Tutorial2.h"
#include "run/Tutorial3.h"
#include "run/Tutorial4.h"
#include "run/Tutorial5.h"
#include "run/Tutorial6.h"
#include "run/TutorialEnd.h"
#include "support/EngineFixture.h"

namespace floe::testing {
namespace {

class StandInBlock : public Component, public ISnappable {
 public:
  bool CanSnap() const override { return canSnap; }
  bool canSnap = true;
};

class TutorialStepsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("Tutorial", [this] { Build(); });
    Step();
  }
  void Build() {
    player = &GameObject::Create("Player");
    block = &GameObject::Create("Block").AddComponent<StandInBlock>();
    blockers = &GameObject::Create("Blockers");
    const char* names[] = {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "End"};
    for (int i = 0; i < 7; ++i) panels[i] = &GameObject::Create(names[i]);
    for (int i = 0; i < 5; ++i)
      hints[i] = &GameObject::Create("Hint" + std::to_string(i), i < 3 ? panels[i + 2] : panels[6]);
    panels[0]->AddComponent<Tutorial1>().tutorial2 = panels[1];
    auto& second = panels[1]->AddComponent<Tutorial2>();
    second.tutorial3 = panels[2];
    second.iceBlock = *block;
    auto& third = panels[2]->AddComponent<Tutorial3>();
    third.tutorial4 = panels[3];
    third.tutorialDisplay = hints[0];
    auto& fourth = panels[3]->AddComponent<Tutorial4>();
    fourth.tutorial5 = panels[4];
    fourth.tutorialDisplay = hints[1];
    fourth.deleteBlockers = blockers;
    auto& fifth = panels[4]->AddComponent<Tutorial5>();
    fifth.tutorial6 = panels[5];
    fifth.tutorialDisplay = hints[2];
    panels[5]->AddComponent<Tutorial6>().tutorialEnd = panels[6];
    panels[6]->AddComponent<TutorialEnd>().popupDisplay = hints[3];
    for (GameObject* hint : hints) hint->SetActive(false);
    for (int i = 1; i < 7; ++i) panels[i]->SetActive(false);
  }
  int ActivePanel() {
    int active = -1;
    for (int i = 0; i < 7; ++i)
      if (panels[i]->activeSelf()) {
        EXPECT_EQ(active, -1) << "two panels at once";
        active = i;
      }
    return active;
  }
  void Lift(float y) { player->transform.SetPosition({2, y, 0}); }
  void Tap() {
    engine().input().FingerDown(0, {100, 100});
    Step();
    engine().input().FingerUp(0, {100, 100});
    Step();
  }
  // Walks the chain from the start up to panel `index`.
  void ReachPanel(int index) {
    if (index >= 1) Tap();
    if (index >= 2) {
      block->canSnap = false;
      Tap();
    }
    const float heights[] = {7, 12, 24};  // the rows above the panels' heights
    for (int i = 3; i <= index && i <= 5; ++i) {
      Lift(heights[i - 3]);
      Step();
      Tap();
    }
    ASSERT_EQ(ActivePanel(), index);
  }

  GameObject* player = nullptr;
  StandInBlock* block = nullptr;
  GameObject* blockers = nullptr;
  GameObject* panels[7] = {};
  GameObject* hints[5] = {};
};

TEST_F(TutorialStepsTest, OnlyTheFirstPanelIsOnAndAnyTouchMovesOn) {
  EXPECT_EQ(ActivePanel(), 0);
  Step(30);
  EXPECT_EQ(ActivePanel(), 0);
  engine().input().FingerDown(0, {10, 10});
  Step();
  EXPECT_EQ(ActivePanel(), 1);
}

TEST_F(TutorialStepsTest, TheSnapStepWaitsForTheSnapThenTheNextLift) {
  ReachPanel(1);
  Tap();  // the block is still free
  EXPECT_EQ(ActivePanel(), 1);
  engine().input().FingerDown(0, {10, 10});
  Step();
  block->canSnap = false;  // snapped while the finger is down
  Step(3);
  EXPECT_EQ(ActivePanel(), 1);
  engine().input().FingerUp(0, {10, 10});
  Step();
  EXPECT_EQ(ActivePanel(), 2);
}

struct HeightCase {
  const char* name;
  int panel;
  float below;  // the highest place that does not count
  float height;
};

class TutorialHeights : public TutorialStepsTest,
                        public ::testing::WithParamInterface<HeightCase> {};

// Below the height a touch does nothing; at it the hint comes a quarter second later, and a
// finger already down moves on in the same frame.
TEST_P(TutorialHeights, ATouchAtTheHeightMovesOnAndTheHintFollows) {
  const HeightCase& c = GetParam();
  ReachPanel(c.panel);
  GameObject* hint = hints[c.panel - 2];
  Lift(c.below);
  Step();
  Tap();
  EXPECT_EQ(ActivePanel(), c.panel);
  Lift(c.height);
  Step();
  EXPECT_FALSE(hint->activeSelf());
  Step(11);  // 0.24 s
  EXPECT_FALSE(hint->activeSelf());
  Step(2);
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_EQ(ActivePanel(), c.panel);
  engine().input().FingerDown(0, {10, 10});
  Step(3);  // a finger resting there
  EXPECT_EQ(ActivePanel(), c.panel + 1);
}

TEST_F(TutorialStepsTest, AFingerAlreadyDownMovesOnInTheFrameTheHeightIsReached) {
  ReachPanel(2);
  engine().input().FingerDown(0, {10, 10});
  Step(5);
  EXPECT_EQ(ActivePanel(), 2);
  Lift(6.8f);
  Step();
  EXPECT_EQ(ActivePanel(), 3);
  EXPECT_FALSE(hints[0]->activeSelf());  // moved on before the hint was due
  EXPECT_TRUE(blockers->activeSelf());   // the blockers go with the next step's touch
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialHeights,
                         // Heights compare in double precision: 23.8f lies just below 23.8.
                         ::testing::Values(HeightCase{"Third", 2, 6.75f, 6.8f},
                                           HeightCase{"Fourth", 3, 11.75f, 11.8f},
                                           HeightCase{"Fifth", 4, 23.8f, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialStepsTest, TheFourthStepRemovesTheBlockersOnItsTouch) {
  ReachPanel(3);
  Lift(11.8f);
  Step();
  EXPECT_NE(GameObject::Find("Blockers"), nullptr);
  Tap();
  EXPECT_EQ(GameObject::Find("Blockers"), nullptr);
}

TEST_F(TutorialStepsTest, TheSixthStepIgnoresTouchesInItsFirstTwoSeconds) {
  ReachPanel(5);
  Step(73);  // 1.5 s after it appeared, with the two frames of the tap that opened it
  Tap();
  EXPECT_EQ(ActivePanel(), 5);
  Step(48);  // 2.5 s
  Tap();
  EXPECT_EQ(ActivePanel(), 6);
}

TEST_F(TutorialStepsTest, TheEndShowsItsMessageAndLeavesFiveSecondsAfterTheTopOnce) {
  SceneRegistry::Global().Register(
      "MainScreen", [] { GameObject::Create("Hub"); }, 0);
  ReachPanel(5);
  Step(110);
  Tap();
  ASSERT_EQ(ActivePanel(), 6);
  Step(10);
  EXPECT_FALSE(hints[3]->activeSelf());
  Lift(27.8f);  // just below 27.8 in single precision
  Step();
  EXPECT_FALSE(hints[3]->activeSelf());
  Lift(28);
  Step();
  EXPECT_TRUE(hints[3]->activeSelf());
  Lift(20);  // below and back up again: still one schedule
  Step();
  Lift(28);
  int frames = 1;
  while (!GameObject::Find("Hub") && frames < 400) {
    Step();
    ++frames;
  }
  // 5 s after the top: the main screen is loaded at the end of that frame, once.
  EXPECT_EQ(frames, 250);
}

}  // namespace
}  // namespace floe::testing
