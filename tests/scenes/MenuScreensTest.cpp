#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "menus/MainScreenManager.h"
#include "platform/io/Settings.h"
#include "platform/render/screen/HeadlessPresenter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIText.h"
#include "scenes/MenuFixture.h"

namespace floe::testing {
namespace {

struct ScreenSize {
  int width, height;
};

// The menu screens drawn by the real renderer at a phone's sizes. The pictures go to the
// test's data directory, or to $FLOE_SCREENSHOT_DIR to be looked at.
class MenuScreensTest : public MenuFixture, public ::testing::WithParamInterface<ScreenSize> {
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
    screen_.reset();
    MenuFixture::TearDown();
  }
  void Shoot(const std::string& name) {
    Step(2);
    screen_->Draw();
    const char* dir = std::getenv("FLOE_SCREENSHOT_DIR");
    std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    std::filesystem::path path =
        (dir ? std::filesystem::path(dir) : dataDir_) / (name + "_" + size + ".png");
    EXPECT_TRUE(screen_->SaveScreenshot(path.string()));
    EXPECT_EQ(ShrunkLabels(), std::vector<std::string>{}) << name;
  }
  // Every label on screen drawn smaller than its font size: a text too long for its place.
  std::vector<std::string> ShrunkLabels() {
    std::vector<std::string> shrunk;
    for (Canvas* canvas : Canvas::RootsInDrawOrder())
      for (UIText* label : canvas->gameObject().GetComponentsInChildren<UIText>()) {
        if (label->text().empty()) continue;
        Rect r = label->gameObject().GetComponent<RectTransform>()->screenRect();
        float scale = canvas->scaleFactor();
        if (label->PixelSize(screen_->renderer(), r, scale) <
            static_cast<int>(label->fontSize * scale * 0.95f))
          shrunk.push_back(label->text());
      }
    return shrunk;
  }
  std::unique_ptr<HeadlessPresenter> screen_;
};

TEST_P(MenuScreensTest, TheMainScreenAndItsPanelsFitTheirTexts) {
  WalkTheMainScreen([this](std::string step) {
    std::replace(step.begin(), step.end(), ' ', '_');
    Shoot("main_" + step);
  });
}

TEST_P(MenuScreensTest, EachShopTabFitsItsTexts) {
  Settings::SetInt("GDPRAccepted", 1);
  StartGame("Shop");
  Shoot("shop_upgrades");
  Tap("Shop/TabHeader/PowerupsTabButton");
  Shoot("shop_powerups");
  Tap("Shop/TabHeader/FishTabButton");
  Shoot("shop_fish");
}

TEST_P(MenuScreensTest, TheCarouselAndTheTutorialOfferFitTheirTexts) {
  Settings::SetInt("GDPRAccepted", 1);
  StartGame("MainScreen");
  Tap("MainScreen/NextCharacter");
  Step(60);
  Shoot("carousel_unlock");  // Selkie, covered by the 2450 fish
  Tap("MainScreen/NextCharacter");
  Step(60);
  Shoot("carousel_locked");  // Count Dovuzu, 0 of 300 candy
  WriteSave({.tutorial = false});
  store().tutorialOffered = false;
  store().ReloadData();
  ASSERT_TRUE(engine().LoadSceneNow("MainScreen"));
  Step();
  ASSERT_TRUE(Active("MainScreen/TutorialOffer"));
  Shoot("main_tutorial_offer");
}

// Each panel of the tutorial with its hint, as the player sees it in turn.
TEST_P(MenuScreensTest, EachTutorialPanelFitsItsTexts) {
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
    Shoot(std::string("tutorial_") + shown);
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, MenuScreensTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace floe::testing
