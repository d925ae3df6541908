#include "menus/MainScreenManager.h"

#include <gtest/gtest.h>

#include "menus/MobileServicesSettings.h"
#include "menus/SoundManager.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/io/Settings.h"
#include "platform/scene/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/services/GameServices.h"
#include "platform/services/MobileServices.h"
#include "platform/services/overlays/HeadlessOverlayPresenter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "scenes/MenuFixture.h"

namespace floe::testing {
namespace {

class MainScreenTest : public MenuFixture {
 protected:
  // A player who has been through the tutorial, so that its offer does not open over the
  // screen (the offer has its own tests).
  void SetUp() override {
    MenuFixture::SetUp();
    WriteSave({});
  }
  MainScreenManager& manager() {
    return *GameObject::Find("SceneManager")->GetComponent<MainScreenManager>();
  }
  std::string Glyph(const std::string& button) {
    return Object("MainScreen/" + button + "/" + button + "Glyph")->GetComponent<UIImage>()->sprite;
  }
  SilentAudioBackend& audio() {
    return dynamic_cast<SilentAudioBackend&>(AudioOutput::Current().backend());
  }
  static constexpr int kMusic = AudioBackend::kMusicChannel;
  static constexpr int kEffects = AudioBackend::kEffectsChannel;
};

TEST_F(MainScreenTest, AFirstStartAsksForConsentOnceAndARestartDoesNotAskAgain) {
  StartGame("MainScreen");
  EXPECT_TRUE(Logged("GDPR status 0"));
  ASSERT_TRUE(Active("MainScreen/GDPRPanel"));
  // The panel takes every touch: the play button under it does not open the choice.
  Tap("MainScreen/PlayButton");
  EXPECT_FALSE(Active("MainScreen/CancelStartPanel"));
  Tap("MainScreen/GDPRPanel/ConsentDialog/AcceptButton");
  EXPECT_FALSE(Active("MainScreen/GDPRPanel"));
  EXPECT_EQ(Settings::GetInt("GDPRAccepted"), 1);

  Restart("MainScreen");
  EXPECT_TRUE(Logged("GDPR status 1"));
  EXPECT_FALSE(Active("MainScreen/GDPRPanel"));
}

TEST_F(MainScreenTest, TheConsentLinksOpenTheTermsAndThePrivacyPages) {
  StartGame("MainScreen");
  Tap("MainScreen/GDPRPanel/ConsentDialog/TermsLink");
  Tap("MainScreen/GDPRPanel/ConsentDialog/PrivacyLink");
  EXPECT_EQ(MobileServicesRuntime::Get().openedPages(),
            (std::vector<std::string>{MobileServicesSettings::kTermsAndConditionsUrl,
                                      MobileServicesSettings::kPrivacyPolicyUrl}));
  EXPECT_TRUE(Active("MainScreen/GDPRPanel")) << "reading the pages is not accepting";
}

TEST_F(MainScreenTest, AFirstLaunchShowsBothSwitchesOnPlaysTheMusicAndLocksEndless) {
  StartGame("MainScreen");
  EXPECT_EQ(Glyph("EfxToggle"), "icon_sound_on.svg");
  EXPECT_EQ(Glyph("MusicToggle"), "icon_music_on.svg");
  EXPECT_EQ(audio().LastClip(kMusic), "music_loop");
  EXPECT_TRUE(SoundManager::instance->musicSource->isPlaying());
  EXPECT_FLOAT_EQ(audio().Volume(kMusic), 1);
  manager().DisplayOptions();
  Step();
  EXPECT_TRUE(Active("MainScreen/EndlessButton"));
  EXPECT_FALSE(ButtonAt("MainScreen/EndlessButton").IsInteractable());
  EXPECT_EQ(Text("MainScreen/CancelStartPanel/UnlockAfterTutorial"), "Play the campaign to unlock");
  Tap("MainScreen/EndlessButton");
  EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScreen");
}

TEST_F(MainScreenTest, WithTheTutorialDoneTheEndlessButtonLoadsTheEndlessRun) {
  Settings::SetInt("TutorialDone", 1);
  Settings::SetInt("GDPRAccepted", 1);
  StartGame("MainScreen");
  EXPECT_EQ(Text("MainScreen/CancelStartPanel/UnlockAfterTutorial"), "");
  EXPECT_EQ(Object("MainScreen/EndlessButton/EndlessLock"), nullptr);
  // A stand-in only while the game has no endless run scene of its own.
  if (!SceneRegistry::Global().Has("EndlessGame"))
    SceneRegistry::Global().Register("EndlessGame", [] { GameObject::Create("EndlessRun"); });
  Tap("MainScreen/PlayButton");
  Tap("MainScreen/EndlessButton");
  EXPECT_EQ(SceneManager::ActiveSceneName(), "EndlessGame");
}

TEST_F(MainScreenTest, WithMusicMutedTheMenuMusicStillStartsAndUnmutingMakesItHeard) {
  Settings::SetInt("MusicMuted", 1);
  Settings::SetInt("GDPRAccepted", 1);
  StartGame("MainScreen");
  EXPECT_EQ(Glyph("MusicToggle"), "icon_music_off.svg");
  EXPECT_TRUE(SoundManager::instance->musicSource->isPlaying());
  EXPECT_FLOAT_EQ(audio().Volume(kMusic), 0);
  Tap("MainScreen/MusicToggle");
  EXPECT_FLOAT_EQ(audio().Volume(kMusic), 1);
  EXPECT_EQ(Settings::GetInt("MusicMuted"), 0);
  EXPECT_EQ(Glyph("MusicToggle"), "icon_music_on.svg");
}

TEST_F(MainScreenTest, TwoPressesOfASwitchLeaveItsSettingAndItsSourceAsTheyWere) {
  Settings::SetInt("GDPRAccepted", 1);
  Settings::SetInt("EFXMuted", 1);
  StartGame("MainScreen");
  struct Switch {
    const char* button;
    const char* key;
    int channel;
  };
  for (Switch s :
       {Switch{"MusicToggle", "MusicMuted", kMusic}, Switch{"EfxToggle", "EFXMuted", kEffects}}) {
    SCOPED_TRACE(s.button);
    int stored = Settings::GetInt(s.key);
    float volume = audio().Volume(s.channel);
    Tap(std::string("MainScreen/") + s.button);
    EXPECT_NE(Settings::GetInt(s.key), stored);
    EXPECT_NE(audio().Volume(s.channel), volume);
    Tap(std::string("MainScreen/") + s.button);
    EXPECT_EQ(Settings::GetInt(s.key), stored);
    EXPECT_FLOAT_EQ(audio().Volume(s.channel), volume);
  }
  EXPECT_FALSE(Settings::HasKey("Muted")) << "the screens' switches leave the mute-all flag alone";
}

TEST_F(MainScreenTest, TheStartChoiceOpensOverThePlayButtonAndCancelsByTapOrClose) {
  Settings::SetInt("GDPRAccepted", 1);
  StartGame("MainScreen");
  for (const char* part : {"CampaignButton", "EndlessButton", "CancelStartPanel"})
    EXPECT_FALSE(Active(std::string("MainScreen/") + part)) << part;
  for (const char* cancel : {"MainScreen/CancelStartPanel/StartBackdrop",
                             "MainScreen/CancelStartPanel/StartDialog/StartClose"}) {
    SCOPED_TRACE(cancel);
    Tap("MainScreen/PlayButton");
    for (const char* part : {"CampaignButton", "EndlessButton", "CancelStartPanel"})
      EXPECT_TRUE(Active(std::string("MainScreen/") + part)) << part;
    EXPECT_FALSE(ButtonAt("MainScreen/PlayButton").interactable);
    // A tap on the panel itself (its title, clear of the two choices) does not close it.
    Rect dialog = Object("MainScreen/CancelStartPanel/StartDialog")
                      ->GetComponent<RectTransform>()
                      ->screenRect();
    Vector2 title{dialog.x + dialog.width / 2, dialog.y + dialog.height * 0.1f};
    engine().input().FingerDown(0, title);
    Step();
    engine().input().FingerUp(0, title);
    Step();
    EXPECT_TRUE(Active("MainScreen/CancelStartPanel"));
    // The backdrop's corner, away from the dialog.
    if (std::string(cancel).ends_with("StartBackdrop")) {
      engine().input().FingerDown(0, {10, 10});
      Step();
      engine().input().FingerUp(0, {10, 10});
      Step();
    } else {
      Tap(cancel);
    }
    EXPECT_FALSE(Active("MainScreen/CancelStartPanel"));
    EXPECT_TRUE(ButtonAt("MainScreen/PlayButton").interactable);
  }
}

TEST_F(MainScreenTest, TheCampaignButtonWaitsForTheCampaignScene) {
  Settings::SetInt("GDPRAccepted", 1);
  StartGame("MainScreen");
  bool registered = SceneRegistry::Global().Has("Campaign");
  EXPECT_EQ(ButtonAt("MainScreen/CampaignButton").interactable, registered);
  EXPECT_EQ(Text("MainScreen/CampaignButton/CampaignNote"),
            registered ? "80 levels" : "Coming soon");
}

TEST_F(MainScreenTest, OnlyThePlainShopButtonCountsAsOpeningTheShop) {
  Settings::SetInt("GDPRAccepted", 1);
  StartGame("MainScreen");
  Tap("MainScreen/TopBar/FishPlus");
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Shop");
  EXPECT_TRUE(AnalyticsEvents().empty());
  ButtonAt("Shop/TopBar/BackButton").Click();
  Step(2);
  Tap("MainScreen/TopBar/GoldenFishPlus");
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Shop");
  EXPECT_TRUE(AnalyticsEvents().empty());
  ButtonAt("Shop/TopBar/BackButton").Click();
  Step(2);
  Tap("MainScreen/ShopButton");
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Shop");
  EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"Opened Shop"});
}

TEST_F(MainScreenTest, AScreenLeftWithTimeStoppedDoesNotStopTheMenus) {
  Settings::SetInt("GDPRAccepted", 1);
  StartGame("MainScreen");
  for (const char* scene : {"Shop", "MainScreen"}) {
    SCOPED_TRACE(scene);
    Time::SetTimeScale(0);  // a paused run left for a menu
    SceneManager::LoadScene(scene);
    Step(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), scene);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  }
}

TEST_F(MainScreenTest, CountersShowTheBalancesAndRefreshOnRequest) {
  Settings::SetInt("GDPRAccepted", 1);
  WriteSave({.fish = 1234, .gfish = 56});
  StartGame("MainScreen");
  EXPECT_EQ(Text("MainScreen/TopBar/Fish/FishCount"), "1234");
  EXPECT_EQ(Text("MainScreen/TopBar/GoldenFish/GoldenFishCount"), "56");
  store().AddFish(100);
  IUpdateDisplayable& display = manager();
  display.UpdateDisplay();
  EXPECT_EQ(Text("MainScreen/TopBar/Fish/FishCount"), "1334");
}

TEST_F(MainScreenTest, ExtraOptionsAlternateAndHoldThePagesAndQuit) {
  Settings::SetInt("GDPRAccepted", 1);
  StartGame("MainScreen");
  EXPECT_FALSE(Active("MainScreen/ExtraOptions"));
  Tap("MainScreen/MoreButton");
  EXPECT_TRUE(Active("MainScreen/ExtraOptions"));
  Tap("MainScreen/MoreButton");
  EXPECT_FALSE(Active("MainScreen/ExtraOptions"));
  Tap("MainScreen/MoreButton");
  EXPECT_FALSE(Application::QuitRequested());
  Tap("MainScreen/ExtraOptions/ExtraOptionsBox/QuitButton");
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(MainScreenTest, TheLeaderboardOpensOnlyWhileTheGameServicesAreUp) {
  for (bool available : {true, false}) {
    SCOPED_TRACE(available);
    StopEngine();
    StartEngine();
    Settings::SetInt("GDPRAccepted", 1);
    MobileServices::SetGameServicesAvailable(available);
    StartGame("MainScreen");
    Tap("MainScreen/LeaderboardButton");
    EXPECT_EQ(MobileServices::headlessPresenter()->IsShowing(OverlayKind::Leaderboard), available);
  }
}

}  // namespace
}  // namespace floe::testing
