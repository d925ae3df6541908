#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Time.h"
#include "platform/services/Advertising.h"
#include "platform/services/MobileServices.h"
#include "platform/services/NativeUI.h"
#include "platform/services/Notifications.h"
#include "platform/services/overlays/HeadlessOverlayPresenter.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

// A scene component that hears advert outcomes while it exists, as the game's screens do.
class OutcomeListener : public Component {
 public:
  std::vector<std::string> heard;
  void Start() override {
    Advertising::SubscribeRewardedAdCompleted(this, [this](auto&, const std::string& placement) {
      heard.push_back("done " + placement);
    });
    Advertising::SubscribeRewardedAdSkipped(this, [this](auto&, const std::string& placement) {
      heard.push_back("skip " + placement);
    });
  }
  void OnDestroy() override {
    Advertising::UnsubscribeRewardedAdCompleted(this);
    Advertising::UnsubscribeRewardedAdSkipped(this);
  }
};

class AdvertisingTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("Ads", [this] {
      listener = &GameObject::Create("listener").AddComponent<OutcomeListener>();
      other = &GameObject::Create("other").AddComponent<OutcomeListener>();
    });
    MobileServices::Init();
    Step();
    screen = MobileServices::headlessPresenter();
    ASSERT_NE(screen, nullptr);
  }
  // Frames of the fixture's frame time that make up `seconds`.
  static int Frames(float seconds) { return static_cast<int>(seconds / kFrame + 0.5f); }

  OutcomeListener* listener = nullptr;
  OutcomeListener* other = nullptr;
  HeadlessOverlayPresenter* screen = nullptr;
};

TEST_F(AdvertisingTest, ARewardedAdWatchedToTheEndCompletesOnceForEverySubscriber) {
  ASSERT_TRUE(Advertising::IsRewardedAdReady());
  Advertising::ShowRewardedAd();
  EXPECT_TRUE(screen->IsShowing(OverlayKind::RewardedAd));
  EXPECT_FALSE(Advertising::IsRewardedAdReady());  // one plays at a time
  Step(Frames(AdvertisingService::kDefaultRewardedAdSeconds) - 2);
  ASSERT_TRUE(screen->IsShowing(OverlayKind::RewardedAd));
  EXPECT_GT(screen->overlay()->secondsLeft, 0);
  EXPECT_LT(screen->overlay()->secondsLeft, 0.1f);
  EXPECT_TRUE(listener->heard.empty());
  Step(3);
  EXPECT_FALSE(screen->overlay());
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"done Default"}));
  EXPECT_EQ(other->heard, (std::vector<std::string>{"done Default"}));
  Step(Frames(10));
  EXPECT_EQ(listener->heard.size(), 1u);
  EXPECT_TRUE(Advertising::IsRewardedAdReady());
}

TEST_F(AdvertisingTest, ClosingARewardedAdEarlySkipsIt) {
  Advertising::ShowRewardedAd();
  Step(Frames(2));
  screen->PressClose();
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"skip Default"}));
  Step(Frames(10));
  EXPECT_EQ(listener->heard.size(), 1u);  // the countdown does not go on to complete it
}

TEST_F(AdvertisingTest, TheCountdownRunsWhileTheGameIsPaused) {
  Time::SetTimeScale(0);  // the respawn offer pauses the game before it shows an advert
  Advertising::ShowRewardedAd();
  Step(Frames(AdvertisingService::kDefaultRewardedAdSeconds) + 1);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"done Default"}));
}

TEST_F(AdvertisingTest, AHandlerMayUnsubscribeOthersWhileTheOutcomeIsDelivered) {
  int remover = 0, removed = 0, heardByRemoved = 0;
  Advertising::SubscribeRewardedAdSkipped(&remover, [&](auto&, auto&) {
    Advertising::UnsubscribeRewardedAdSkipped(&removed);
    Advertising::UnsubscribeRewardedAdSkipped(&remover);
  });
  Advertising::SubscribeRewardedAdSkipped(&removed, [&](auto&, auto&) { ++heardByRemoved; });
  Advertising::ShowRewardedAd();
  screen->PressClose();
  EXPECT_EQ(heardByRemoved, 0);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"skip Default"}));
  EXPECT_EQ(other->heard, (std::vector<std::string>{"skip Default"}));
}

TEST_F(AdvertisingTest, OnlyComponentsOfTheCurrentSceneHearTheOutcome) {
  LoadScene("Next",
            [this] { other = &GameObject::Create("next").AddComponent<OutcomeListener>(); });
  Step();
  Advertising::ShowRewardedAd();
  screen->PressClose();  // the listeners of the first scene are gone and must not be called
  EXPECT_EQ(other->heard, (std::vector<std::string>{"skip Default"}));
}

TEST_F(AdvertisingTest, WithoutAdvertsOrBeforeInitialisationNothingIsReadyOrShown) {
  struct Case {
    const char* what;
    bool initialise;
    bool available;
  };
  for (Case c : {Case{"no adverts", true, false}, Case{"not initialised", false, true}}) {
    SCOPED_TRACE(c.what);
    StopEngine();
    StartEngine();
    if (c.initialise) MobileServices::Init();
    MobileServices::SetAdvertsAvailable(c.available);
    EXPECT_FALSE(Advertising::IsRewardedAdReady());
    EXPECT_FALSE(Advertising::IsInterstitialAdReady());
    Advertising::ShowRewardedAd();
    Advertising::ShowInterstitialAd();
    EXPECT_FALSE(MobileServices::headlessPresenter()->overlay());
  }
}

TEST_F(AdvertisingTest, AnInterstitialShowsUntilClosedAndBlocksOtherAdverts) {
  ASSERT_TRUE(Advertising::IsInterstitialAdReady());
  Advertising::ShowInterstitialAd();
  EXPECT_TRUE(screen->IsShowing(OverlayKind::Interstitial));
  EXPECT_FALSE(Advertising::IsInterstitialAdReady());
  EXPECT_FALSE(Advertising::IsRewardedAdReady());
  Step(Frames(30));
  EXPECT_TRUE(screen->IsShowing(OverlayKind::Interstitial));  // no countdown: it waits
  screen->PressClose();
  EXPECT_FALSE(screen->overlay());
  EXPECT_TRUE(Advertising::IsInterstitialAdReady());
  EXPECT_TRUE(listener->heard.empty());  // no reward events for an interstitial
}

TEST_F(AdvertisingTest, ARewardedAdWaitingBehindAnAlertStartsItsCountdownWhenShown) {
  bool answered = false;
  NativeUI::ShowTwoButtonAlert("t", "m", "YES", "Not yet", [&](int) { answered = true; });
  Advertising::ShowRewardedAd();
  Step(Frames(AdvertisingService::kDefaultRewardedAdSeconds) + 5);
  EXPECT_TRUE(listener->heard.empty());
  screen->PressButton(0);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(screen->IsShowing(OverlayKind::RewardedAd));
  Step(Frames(AdvertisingService::kDefaultRewardedAdSeconds) + 1);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"done Default"}));
}

TEST_F(AdvertisingTest, ConsentIsUnknownUntilGranted) {
  EXPECT_EQ(Advertising::DataPrivacyConsent(), ConsentStatus::Unknown);
  Advertising::GrantDataPrivacyConsent();
  EXPECT_EQ(Advertising::DataPrivacyConsent(), ConsentStatus::Granted);
  EXPECT_EQ(Notifications::DataPrivacyConsent(), ConsentStatus::Unknown);
}

}  // namespace
}  // namespace floe
