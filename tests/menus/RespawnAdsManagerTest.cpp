#include "menus/RespawnAdsManager.h"

#include <gtest/gtest.h>

#include "menus/AdsManagerScript.h"
#include "menus/RecordingLabel.h"
#include "platform/HeadlessOverlayPresenter.h"
#include "platform/MobileServices.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

class RespawnAdsManagerTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("Respawn", [this] {
      GameObject::Create("ads").AddComponent<AdsManagerScript>();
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
