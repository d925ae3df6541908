#include "menus/AdsManagerScript.h"

#include <gtest/gtest.h>

#include "menus/GameServiceDemo.h"
#include "platform/MobileServices.h"
#include "platform/Settings.h"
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

TEST_F(AdsManagerScriptTest, AfterItAdvertsCanBeShown) {
  EXPECT_FALSE(Advertising::IsRewardedAdReady());
  LoadScene("Services", [] { GameObject::Create("ads").AddComponent<AdsManagerScript>(); });
  EXPECT_TRUE(Advertising::IsRewardedAdReady());
  EXPECT_TRUE(Advertising::IsInterstitialAdReady());
}

}  // namespace
}  // namespace floe
