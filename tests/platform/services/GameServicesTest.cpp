#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/services/GameServices.h"
#include "platform/services/MobileServices.h"
#include "platform/services/overlays/HeadlessOverlayPresenter.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

class Asker : public Component {};

struct Answer {
  std::string leaderboard;
  std::optional<std::int64_t> value;
};

class GameServicesTest : public testing::EngineFixture {
 protected:
  GameServices::ScoreCallback Collect() {
    return [this](const std::string& name, const std::optional<LeaderboardScore>& score) {
      answers.push_back({name, score ? std::optional(score->value) : std::nullopt});
    };
  }
  std::vector<Answer> answers;
};

TEST_F(GameServicesTest, InitialisedWithTheRuntimeUnlessThePlayerCannotSignIn) {
  EXPECT_FALSE(GameServices::IsInitialized());
  MobileServices::Init();
  EXPECT_TRUE(GameServices::IsInitialized());
  StopEngine();
  StartEngine();
  MobileServices::SetGameServicesAvailable(false);
  MobileServices::Init();
  EXPECT_TRUE(MobileServices::IsInitialized());
  EXPECT_FALSE(GameServices::IsInitialized());
}

TEST_F(GameServicesTest, TheScoreAnswerComesInALaterFrameOnce) {
  MobileServices::Init();
  GameServices::LoadLocalUserScore("Max Distance", Collect());
  EXPECT_TRUE(answers.empty());
  Step();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].leaderboard, "Max Distance");
  EXPECT_FALSE(answers[0].value);  // no score yet
  GameServices::ReportScore(120, "Max Distance");
  GameServices::LoadLocalUserScore("Max Distance", Collect());
  Step(5);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].value, 120);
}

TEST_F(GameServicesTest, ScoresOutliveARestartAndTheBestIsKept) {
  MobileServices::Init();
  bool reported = false;
  GameServices::ReportScore(300, "Max Distance", [&](bool ok) { reported = ok; });
  Step();
  EXPECT_TRUE(reported);
  StopEngine();
  StartEngine();
  MobileServices::Init();
  GameServices::ReportScore(100, "Max Distance");
  GameServices::LoadLocalUserScore("Max Distance", Collect());
  Step();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].value, 300);
}

TEST_F(GameServicesTest, RequestsBeforeInitialisationAreIgnored) {
  bool reported = false;
  GameServices::ReportScore(50, "Max Distance", [&](bool) { reported = true; });
  GameServices::LoadLocalUserScore("Max Distance", Collect());
  GameServices::ShowLeaderboardUI();
  GameServices::ShowAchievementsUI();
  Step(3);
  EXPECT_FALSE(reported);
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(MobileServices::headlessPresenter()->overlay());
  MobileServices::Init();
  GameServices::LoadLocalUserScore("Max Distance", Collect());
  Step();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].value);  // the ignored report left nothing behind
}

TEST_F(GameServicesTest, AnAnswerDoesNotReachAnOwnerThatHasGone) {
  MobileServices::Init();
  GameObject* asker = nullptr;
  LoadScene("Asking", [&] {
    asker = &GameObject::Create("asker");
    asker->AddComponent<Asker>();
  });
  Component* owner = asker->GetComponent<Asker>();
  GameServices::LoadLocalUserScore("Max Distance", Collect(), owner);
  GameServices::ReportScore(
      1, "Max Distance",
      [&](bool) {
        answers.push_back({"report", 1});
      },
      owner);
  GameObject::Destroy(asker);  // goes at the end of this frame, before the answers
  Step(2);
  EXPECT_TRUE(answers.empty());
}

TEST_F(GameServicesTest, TheLeaderboardPanelListsDeclaredBoardsWithTheLocalScore) {
  MobileServices::DeclareLeaderboard("Max Distance", "floe_max_distance");
  MobileServices::DeclareLeaderboard("Stars", "floe_stars");
  MobileServices::Init();
  GameServices::ReportScore(77, "Max Distance");
  GameServices::ShowLeaderboardUI();
  auto* screen = MobileServices::headlessPresenter();
  ASSERT_TRUE(screen->IsShowing(OverlayKind::Leaderboard));
  const auto& rows = screen->overlay()->rows;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].label, "Max Distance");
  EXPECT_EQ(rows[0].value, "77");
  EXPECT_EQ(rows[1].label, "Stars");
  EXPECT_EQ(rows[1].value, "No score yet");
  screen->PressClose();
  GameServices::ShowAchievementsUI();
  EXPECT_TRUE(screen->IsShowing(OverlayKind::Achievements));
}

}  // namespace
}  // namespace floe
