#include "shop/ShopPlaceLoader.h"

#include <gtest/gtest.h>

#include "menus/MainScreenManager.h"
#include "platform/io/Settings.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "scenes/MenuFixture.h"

namespace floe::testing {
namespace {

class ShopPlaceLoaderTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Settings::SetInt("GDPRAccepted", 1);
    WriteSave({});
    StartGame("MainScreen");
  }
  MainScreenManager& mainScreen() {
    return *GameObject::Find("SceneManager")->GetComponent<MainScreenManager>();
  }
  // The tab the shop shows: exactly one panel is open.
  std::string OpenTab() {
    std::string open;
    for (const char* tab : {"Upgrades", "Powerups", "Fish"})
      if (Active(std::string("Shop/") + tab + "Tab")) open += tab;
    return open;
  }
  float Scroll(const std::string& list) {
    return Object("Shop/" + list + "Tab/" + list + "View/" + list + "Content")
        ->GetComponent<RectTransform>()
        ->anchoredPosition.y;
  }
  ShopPlaceLoader& loader() { return *GameObject::Find("ShopUI")->GetComponent<ShopPlaceLoader>(); }
  std::string Header() { return Object("Shop/TabHeader")->GetComponent<UIImage>()->sprite; }
};

TEST_F(ShopPlaceLoaderTest, TheFishButtonOpensTheFishTabScrolledToFishOnceOnly) {
  mainScreen().OpenShopOnFishTab();
  Step(2);
  ASSERT_EQ(SceneManager::ActiveSceneName(), "Shop");
  EXPECT_EQ(OpenTab(), "Fish");
  EXPECT_EQ(Header(), "shop_tab_fish.svg");
  EXPECT_GT(loader().fishYValue, 0);
  EXPECT_FLOAT_EQ(Scroll("Fish"), static_cast<float>(loader().fishYValue));
  // The fish row is at the top of the view.
  Rect view = Object("Shop/FishTab/FishView")->GetComponent<RectTransform>()->screenRect();
  Rect header = Object("Shop/FishTab/FishView/FishContent/FishHeader")
                    ->GetComponent<RectTransform>()
                    ->screenRect();
  EXPECT_NEAR(header.y, view.y + 24 * view.height / 1420, 4);

  ButtonAt("Shop/TopBar/BackButton").Click();
  Step(2);
  mainScreen().Shop();
  Step(2);
  EXPECT_EQ(OpenTab(), "Upgrades") << "the request held for one opening only";
  EXPECT_EQ(Header(), "shop_tab_upgrades.svg");
  EXPECT_FLOAT_EQ(Scroll("Fish"), 0);
}

TEST_F(ShopPlaceLoaderTest, TheGoldenFishButtonOpensTheFishTabAtItsTop) {
  mainScreen().OpenShopOnGoldenFishTab();
  Step(2);
  EXPECT_EQ(OpenTab(), "Fish");
  EXPECT_FLOAT_EQ(Scroll("Fish"), 0);
}

struct PowerupsRequest {
  const char* name;
  ShopPlaceLoader::PowerupsPlace place;
  bool scrolled;
};

class ShopPowerupsPlaceTest : public ShopPlaceLoaderTest,
                              public ::testing::WithParamInterface<PowerupsRequest> {};

TEST_P(ShopPowerupsPlaceTest, OpensThePowerupsTabAtTheRequestedRow) {
  ShopPlaceLoader::openingTab = ShopPlaceLoader::powerupsTab;
  ShopPlaceLoader::powerupsPlace = GetParam().place;
  SceneManager::LoadScene("Shop");
  Step(2);
  EXPECT_EQ(OpenTab(), "Powerups");
  EXPECT_EQ(Header(), "shop_tab_powerups.svg");
  float expected = GetParam().place == ShopPlaceLoader::bomb       ? loader().bombYValue
                   : GetParam().place == ShopPlaceLoader::teleport ? loader().teleportYValue
                                                                   : 0;
  EXPECT_FLOAT_EQ(Scroll("Powerups"), expected);
  EXPECT_EQ(expected > 0, GetParam().scrolled);
  EXPECT_EQ(ShopPlaceLoader::openingTab, ShopPlaceLoader::upgradesTab);
  EXPECT_EQ(ShopPlaceLoader::powerupsPlace, ShopPlaceLoader::extraBlock);
  EXPECT_EQ(ShopPlaceLoader::fishPlace, ShopPlaceLoader::goldenFish);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ShopPowerupsPlaceTest,
    ::testing::Values(PowerupsRequest{"ExtraBlock", ShopPlaceLoader::extraBlock, false},
                      PowerupsRequest{"Bomb", ShopPlaceLoader::bomb, true},
                      PowerupsRequest{"Teleport", ShopPlaceLoader::teleport, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopPlaceLoaderTest, TabButtonsShowTheirPanelAndTheHeader) {
  mainScreen().Shop();
  Step(2);
  Tap("Shop/TabHeader/FishTabButton");
  EXPECT_EQ(OpenTab(), "Fish");
  EXPECT_EQ(Header(), "shop_tab_fish.svg");
  Tap("Shop/TabHeader/PowerupsTabButton");
  EXPECT_EQ(OpenTab(), "Powerups");
  EXPECT_EQ(Header(), "shop_tab_powerups.svg");
}

}  // namespace
}  // namespace floe::testing
