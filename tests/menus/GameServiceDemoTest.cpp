#include "menus/GameServiceDemo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "menus/MobileServicesSettings.h"
#include "menus/RecordingLabel.h"
#include "platform/services/GameServices.h"
#include "platform/services/MobileServices.h"
#include "platform/services/overlays/HeadlessOverlayPresenter.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

class GameServiceDemoTest : public testing::EngineFixture {
 protected:
  void Build() {
    LoadScene("Demo", [this] {
      demo = &GameObject::Create("GameServiceDemo").AddComponent<GameServiceDemo>();
      demo->scoreText = &label;
    });
  }
  testing::RecordingLabel label;
  GameServiceDemo* demo = nullptr;
};

TEST_F(GameServiceDemoTest, WithoutAStoredScoreTheRequestSaysSoForTheLeaderboard) {
  Build();
  EXPECT_TRUE(MobileServices::IsInitialized());
  demo->LoadLocalUserScore();
  EXPECT_TRUE(label.history.empty());  // the answer comes later
  Step();
  EXPECT_EQ(label.text(), "No score found on Max Distance");
}

TEST_F(GameServiceDemoTest, ASubmittedScoreGoesToMaxDistanceUnderItsIdAndIsReadBack) {
  Build();
  demo->SubmitScoreToLeaderboard();
  demo->LoadLocalUserScore();
  Step();
  EXPECT_EQ(label.text(), "Your score is:100");
  auto stored = MobileServicesRuntime::Get().gameServices().store().LocalScore("Max Distance");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->leaderboardId, MobileServicesSettings::kMaxDistanceLeaderboardId);
  EXPECT_EQ(label.history.size(), 1u);  // the answer comes once
}

TEST_F(GameServiceDemoTest, ABetterStoredDistanceIsShownAndNotLowered) {
  Build();
  GameServices::ReportScore(4200, "Max Distance");
  demo->SubmitScoreToLeaderboard();
  demo->LoadLocalUserScore();
  Step();
  EXPECT_EQ(label.text(), "Your score is:4200");
}

TEST_F(GameServiceDemoTest, TheViewsShowOnlyWhenTheGameServicesAreInitialised) {
  struct Case {
    bool available;
    bool shown;
  };
  for (Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.available);
    StopEngine();
    std::filesystem::remove(dataDir_ / "leaderboards.json");  // each case starts without scores
    StartEngine();
    label = {};
    MobileServices::SetGameServicesAvailable(c.available);
    Build();
    auto* screen = MobileServices::headlessPresenter();
    demo->ShowLeaderboardUI();
    EXPECT_EQ(screen->IsShowing(OverlayKind::Leaderboard), c.shown);
    screen->PressClose();
    demo->ShowAchievementsUI();
    EXPECT_EQ(screen->IsShowing(OverlayKind::Achievements), c.shown);
    screen->PressClose();
    demo->SubmitScoreToLeaderboard();
    EXPECT_EQ(
        MobileServicesRuntime::Get().gameServices().store().LocalScore("Max Distance").has_value(),
        c.shown);
    demo->LoadLocalUserScore();  // asked without the check: the services ignore it
    Step();
    EXPECT_EQ(label.history.size(), c.shown ? 1u : 0u);
  }
}

TEST_F(GameServiceDemoTest, AnAnswerAfterThePanelHasGoneIsDropped) {
  Build();
  demo->LoadLocalUserScore();
  LoadScene("Elsewhere", [] {});
  Step(2);
  EXPECT_TRUE(label.history.empty());
}

}  // namespace
}  // namespace floe
