#include "menus/RespawnAdsManager.h"

#include <gtest/gtest.h>

#include "menus/AdsManagerScript.h"
#include "menus/RecordingLabel.h"
#include "platform/scene/Time.h"
#include "platform/services/Advertising.h"
#include "platform/services/MobileServices.h"
#include "platform/services/overlays/HeadlessOverlayPresenter.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

// Stands in for the character's own advert handling: it pauses the game to show the advert,
// respawns on a completed one and dies on a skipped one.
class FakeCharacter : public Component {
 public:
  int respawns = 0;
  int deaths = 0;
  void Start() override {
    Advertising::SubscribeRewardedAdCompleted(this, [this](auto&, auto&) {
      Time::SetTimeScale(1);
      ++respawns;
    });
    Advertising::SubscribeRewardedAdSkipped(this, [this](auto&, auto&) {
      Time::SetTimeScale(1);
      ++deaths;
    });
  }
  void OnDestroy() override {
    Advertising::UnsubscribeRewardedAdCompleted(this);
    Advertising::UnsubscribeRewardedAdSkipped(this);
  }
  void WatchAdToRespawn() {
    Time::SetTimeScale(0);
    Advertising::ShowRewardedAd();
  }
};

class RespawnAdsManagerTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("Respawn", [this] {
      GameObject::Create("ads").AddComponent<AdsManagerScript>();
      character = &GameObject::Create("Player").AddComponent<FakeCharacter>();
      for (auto& label : labels) {
        auto& manager = GameObject::Create("RespawnAds").AddComponent<RespawnAdsManager>();
        manager.text = &label;
        managers.push_back(&manager);
      }
    });
    Step();
    screen = MobileServices::headlessPresenter();
  }
  void WatchToTheEnd() {
    Step(static_cast<int>(AdvertisingService::kDefaultRewardedAdSeconds / kFrame) + 2);
  }

  testing::RecordingLabel labels[2];
  std::vector<RespawnAdsManager*> managers;
  FakeCharacter* character = nullptr;
  HeadlessOverlayPresenter* screen = nullptr;
};

TEST_F(RespawnAdsManagerTest, EveryLiveManagerShowsTheOutcomeOfEachAdvert) {
  managers[0]->WatchAnAdToRespawnPressed();
  WatchToTheEnd();
  EXPECT_EQ(labels[0].text(), "COMPLETED AD");
  EXPECT_EQ(labels[1].text(), "COMPLETED AD");
  managers[1]->WatchAnAdToRespawnPressed();
  screen->PressClose();
  EXPECT_EQ(labels[0].text(), "SKIPPED AD");
  EXPECT_EQ(labels[1].text(), "SKIPPED AD");
  EXPECT_EQ(labels[0].history.size(), 2u);
}

TEST_F(RespawnAdsManagerTest, TheCharacterInTheSameSceneHearsTheSameOutcomes) {
  character->WatchAdToRespawn();
  WatchToTheEnd();  // the advert plays while the game is paused
  EXPECT_EQ(character->respawns, 1);
  EXPECT_EQ(labels[0].text(), "COMPLETED AD");
  EXPECT_EQ(Time::timeScale(), 1);
  character->WatchAdToRespawn();
  screen->PressClose();
  EXPECT_EQ(character->deaths, 1);
  EXPECT_EQ(labels[0].text(), "SKIPPED AD");
  EXPECT_EQ(labels[1].text(), "SKIPPED AD");
  EXPECT_EQ(character->respawns, 1);  // each advert ends one way, once
}

TEST_F(RespawnAdsManagerTest, ManagersOfAnUnloadedSceneNoLongerHear) {
  LoadScene("Next", [] {});
  Advertising::ShowRewardedAd();
  WatchToTheEnd();
  EXPECT_TRUE(labels[0].history.empty());
  EXPECT_TRUE(labels[1].history.empty());
}

TEST_F(RespawnAdsManagerTest, ADestroyedManagerNoLongerHears) {
  GameObject::Destroy(&managers[0]->gameObject());
  Step();
  managers[1]->WatchAnAdToRespawnPressed();
  screen->PressClose();
  EXPECT_TRUE(labels[0].history.empty());
  EXPECT_EQ(labels[1].text(), "SKIPPED AD");
}

TEST_F(RespawnAdsManagerTest, ThePressShowsAnAdvertWithoutAskingWhetherOneIsReady) {
  MobileServices::SetAdvertsAvailable(false);
  managers[0]->WatchAnAdToRespawnPressed();  // the services ignore it
  EXPECT_FALSE(screen->overlay());
  WatchToTheEnd();
  EXPECT_TRUE(labels[0].history.empty());
  MobileServices::SetAdvertsAvailable(true);
  managers[0]->WatchAnAdToRespawnPressed();
  EXPECT_TRUE(screen->IsShowing(OverlayKind::RewardedAd));
}

}  // namespace
}  // namespace floe
