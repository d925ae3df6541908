#include "menus/AdsManagerScript.h"

#include <gtest/gtest.h>

#include "menus/GameServiceDemo.h"
#include "platform/io/Settings.h"
#include "platform/services/Advertising.h"
#include "platform/services/GameServices.h"
#include "platform/services/MobileServices.h"
#include "platform/services/Notifications.h"
#include "platform/services/overlays/HeadlessOverlayPresenter.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

class AdsManagerScriptTest : public testing::EngineFixture {};

TEST_F(AdsManagerScriptTest, InitialisesTheRuntimeAndGrantsAdvertConsentOnlyWhenFirst) {
  struct Case {
    const char* what;
    bool initialisedBefore;
    int gdprAccepted;
    ConsentStatus consent;
  };
  const Case cases[] = {
      {"first, terms not accepted", false, 0, ConsentStatus::Granted},
      {"first, terms accepted", false, 1, ConsentStatus::Granted},
      {"another component started the runtime", true, 0, ConsentStatus::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StopEngine();
    StartEngine();
    Settings::SetInt("GDPRAccepted", c.gdprAccepted);
    LoadScene("Services", [&] {
      if (c.initialisedBefore) GameObject::Create("demo").AddComponent<GameServiceDemo>();
      GameObject::Create("ads").AddComponent<AdsManagerScript>();
    });
    EXPECT_TRUE(MobileServices::IsInitialized());  // at creation, before any frame
    EXPECT_EQ(Advertising::DataPrivacyConsent(), c.consent);
    EXPECT_EQ(Notifications::DataPrivacyConsent(), ConsentStatus::Unknown);
  }
}

TEST_F(AdsManagerScriptTest, AfterItAdvertsAndTheGamesLeaderboardCanBeUsed) {
  EXPECT_FALSE(Advertising::IsRewardedAdReady());
  EXPECT_FALSE(GameServices::IsInitialized());
  LoadScene("Services", [] { GameObject::Create("ads").AddComponent<AdsManagerScript>(); });
  EXPECT_TRUE(Advertising::IsRewardedAdReady());
  EXPECT_TRUE(Advertising::IsInterstitialAdReady());
  ASSERT_TRUE(GameServices::IsInitialized());
  GameServices::ShowLeaderboardUI();
  const auto& panel = MobileServices::headlessPresenter()->overlay();
  ASSERT_TRUE(panel);
  ASSERT_EQ(panel->rows.size(), 1u);  // declared with the build's settings
  EXPECT_EQ(panel->rows[0].label, "Max Distance");
  EXPECT_EQ(panel->rows[0].value, "No score yet");
}

}  // namespace
}  // namespace floe
