#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menus/MainScreenManager.h"
#include "platform/io/Settings.h"
#include "platform/render/screen/HeadlessPresenter.h"
#include "platform/render/screen/UIDump.h"
#include "platform/services/Advertising.h"
#include "platform/services/MobileServices.h"
#include "platform/services/NativeUI.h"
#include "platform/services/overlays/HeadlessOverlayPresenter.h"
#include "platform/services/overlays/ScreenOverlayPresenter.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MenuFixture.h"
#include "support/LayoutRules.h"

namespace floe::testing {
namespace {

struct ScreenSize {
  int width, height;
};

// Every screen and panel of the game laid out at the sizes of the phones and tablets it meets,
// judged by the layout rules (LayoutRules.h) on the frame's UI dump, as a layout tool sees it.
class ScreenLayoutTest : public MenuFixture, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    StopEngine();
    options_.screenWidth = GetParam().width;
    options_.screenHeight = GetParam().height;
    StartEngine();
    screen_ = std::make_unique<HeadlessPresenter>(engine());
    WriteSave({.fish = 2450,
               .gfish = 120,
               .upgrades = {0, 3, 1, 0, 2, 5},
               .lives = 3,
               .livesStamp = static_cast<uint64_t>(kStartTicks)});
  }
  void TearDown() override {
    MobileServices::SetPresenter(std::make_unique<HeadlessOverlayPresenter>());
    screen_.reset();
    MenuFixture::TearDown();
  }
  // Lays the frame out and judges it; `band` names a board screen's top band.
  void Judge(const std::string& name, const std::string& band = "") {
    Step(2);
    std::vector<std::string> failures =
        LayoutFailures(UIDump::Of(engine(), screen_->renderer()), band);
    std::string all;
    for (const std::string& f : failures) all += "\n  " + f;
    EXPECT_TRUE(failures.empty()) << name << " at " << GetParam().width << "x" << GetParam().height
                                  << ":" << all;
  }
  void Show(const std::string& path, bool shown = true) {
    GameObject* object = Object(path);
    ASSERT_NE(object, nullptr) << path;
    object->SetActive(shown);
  }
  std::unique_ptr<HeadlessPresenter> screen_;
};

TEST_P(ScreenLayoutTest, TheMainScreenAndItsOverlays) {
  WalkTheMainScreen([this](const std::string& step) { Judge(step); });
  Show("MainScreen/QuestPanel", false);
  Tap("MainScreen/NextCharacter");
  Step(60);
  Judge("carousel, a character to unlock");
  Tap("MainScreen/NextCharacter");
  Step(60);
  Judge("carousel, a locked character");
  WriteSave({.tutorial = false});
  store().tutorialOffered = false;
  store().ReloadData();
  ASSERT_TRUE(engine().LoadSceneNow("MainScreen"));
  Judge("tutorial offer");
}

// The floe under the centred character moves with it while a finger drags the row, at every
// step of the drag and after the row snaps to the next character.
TEST_P(ScreenLayoutTest, TheCarouselsCharacterStaysOnItsFloeWhileDragged) {
  Settings::SetInt("GDPRAccepted", 1);
  StartGame("MainScreen");
  auto centreX = [&](const std::string& path) {
    Rect r = Object(path)->GetComponent<RectTransform>()->screenRect();
    return r.x + r.width / 2;
  };
  const std::string character = "MainScreen/Carousel/CarouselPanel/Character0";
  const std::string floe = "MainScreen/CharacterFloes/Floe0";
  float width = static_cast<float>(GetParam().width);
  Vector2 from{width / 2, static_cast<float>(GetParam().height) / 2};
  engine().input().FingerDown(0, from);
  Step();
  for (int step = 1; step <= 6; ++step) {
    engine().input().FingerMove(0, {from.x - width * 0.05f * static_cast<float>(step), from.y});
    Step();
    EXPECT_NEAR(centreX(floe), centreX(character), 1) << "step " << step;
  }
  EXPECT_LT(centreX(character), from.x - width * 0.1f);  // the row did move
  engine().input().FingerUp(0, {from.x - width * 0.3f, from.y});
  Step(90);
  EXPECT_NEAR(centreX("MainScreen/CharacterFloes/Floe1"),
              centreX("MainScreen/Carousel/CarouselPanel/Character1"), 1);
}

TEST_P(ScreenLayoutTest, TheShopTabs) {
  Settings::SetInt("GDPRAccepted", 1);
  StartGame("Shop");
  Judge("shop upgrades");
  Tap("Shop/TabHeader/PowerupsTabButton");
  Judge("shop powerups");
  Tap("Shop/TabHeader/FishTabButton");
  Judge("shop fish");
}

TEST_P(ScreenLayoutTest, TheServicesPanelsOverAScreen) {
  Settings::SetInt("GDPRAccepted", 1);
  MobileServices::SetPresenter(std::make_unique<ScreenOverlayPresenter>());
  MobileServices::Init();
  StartGame("Shop");
  NativeUI::ShowTwoButtonAlert("Are you sure?", "Exchange 40 golden fish for 1200 fish?", "YES",
                               "Not yet", [](int) {});
  Judge("alert");
  NativeUI::ShowToast("Not enough golden fish");
  Judge("toast");
  StartGame("MainScreen");
  ASSERT_TRUE(Advertising::IsRewardedAdReady());
  Advertising::ShowRewardedAd();
  Judge("rewarded advert");
}

TEST_P(ScreenLayoutTest, TheCampaignMapAndALevel) {
  Settings::SetInt("GDPRAccepted", 1);
  StartGame("Campaign");
  Judge("campaign map");
  Show("CampaignUI/ExtraLivesPanel");
  Judge("no lives left");
  Show("CampaignUI/ExtraLivesPanel", false);
  Tap("CampaignUI/MapView/MapContent/Level1");
  ASSERT_TRUE(Active("CampaignUI/LevelStart"));
  Judge("level start");
  Tap("CampaignUI/LevelStart/LevelStartDialog/PlayButton");
  Step(2);
  ASSERT_EQ(engine().activeScene(), "CampaignLevel");
  Judge("level in play", "GameUI/TopBand");
  for (const char* panel : {"Pause", "GameOver", "Victory"}) {
    Show(std::string("GameUI/") + panel);
    Judge(std::string("level ") + panel, "GameUI/TopBand");
    Show(std::string("GameUI/") + panel, false);
  }
}

TEST_P(ScreenLayoutTest, TheEndlessRunAndItsPanels) {
  Settings::SetInt("GDPRAccepted", 1);
  StartGame("EndlessGame");
  Judge("endless run", "UIManager/TopStrip");
  Tap("UIManager/PauseButton");
  Judge("endless pause", "UIManager/TopStrip");
  Show("UIManager/PausePanel", false);
  Show("UIManager/YouDiedScreen");
  Judge("respawn offer", "UIManager/TopStrip");
  Show("UIManager/YouDiedScreen", false);
  Show("UIManager/GameOverScreen");
  for (const char* row : {"FishBalance", "GFishBalance"})
    Show(std::string("UIManager/GameOverScreen/") + row);
  Judge("game over", "UIManager/TopStrip");
}

TEST_P(ScreenLayoutTest, EachTutorialPanel) {
  Settings::SetInt("GDPRAccepted", 1);
  StartGame("Tutorial");
  const char* panels[] = {"Tutorial1", "Tutorial2", "Tutorial3",  "Tutorial4",
                          "Tutorial5", "Tutorial6", "TutorialEnd"};
  for (const char* shown : panels) {
    for (const char* panel : panels) {
      GameObject* object = Object(std::string("TutorialUI/") + panel);
      ASSERT_NE(object, nullptr) << panel;
      object->SetActive(panel == shown);
      for (const char* part : {"Hint", "Message"})
        if (GameObject* child = object->FindChild(part)) child->SetActive(true);
    }
    Judge(std::string("tutorial ") + shown, "TutorialUI/TopBand");
  }
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, ScreenLayoutTest,
                         ::testing::Values(ScreenSize{360, 640}, ScreenSize{540, 960},
                                           ScreenSize{1080, 1920}, ScreenSize{1080, 2400},
                                           ScreenSize{1536, 2048}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace floe::testing
