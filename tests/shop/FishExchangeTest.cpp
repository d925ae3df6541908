// The shop's fish tab on the real shop scene: the two exchanges confirmed in the alert, the
// rewarded advert for golden fish, and the save file after each.
#include <gtest/gtest.h>

#include "platform/services/Advertising.h"
#include "platform/services/MobileServices.h"
#include "platform/services/adverts/AdvertisingService.h"
#include "platform/services/overlays/HeadlessOverlayPresenter.h"
#include "progress/SaveSystem.h"
#include "scenes/MenuFixture.h"

namespace floe::testing {
namespace {

constexpr const char* kContent = "Shop/FishTab/FishView/FishContent/";

class FishTabFixture : public MenuFixture {
 protected:
  void Open(int fish, int gfish) {
    WriteSave({.fish = fish, .gfish = gfish});
    StartGame("Shop");
    Tap("Shop/TabHeader/FishTabButton");
    ASSERT_TRUE(Active(std::string(kContent) + "RegularExchange"));
    savedOnEntry_ = SaveFileBytes();
  }
  void Press(const std::string& offer, const std::string& button) {
    ASSERT_TRUE(ButtonAt(kContent + offer + "/" + button).interactable);
    Tap(kContent + offer + "/" + button);
  }
  HeadlessOverlayPresenter& overlays() { return *MobileServices::headlessPresenter(); }
  // The tab's two counts and the top bar's, which must agree with the store.
  void ExpectShown(int fish, int gfish) {
    EXPECT_EQ(Text(std::string(kContent) + "FishHeader/Count"), std::to_string(fish));
    EXPECT_EQ(Text(std::string(kContent) + "GoldenFishHeader/Count"), std::to_string(gfish));
    EXPECT_EQ(Text("Shop/TopBar/Fish/FishCount"), std::to_string(fish));
    EXPECT_EQ(Text("Shop/TopBar/GoldenFish/GoldenFishCount"), std::to_string(gfish));
  }
  void ExpectSaved(int fish, int gfish) {
    PlayerData saved = SaveSystem::LoadData().value();
    EXPECT_EQ(saved.fish, fish);
    EXPECT_EQ(saved.Gfish, gfish);
  }
  std::string savedOnEntry_;
};

struct ExchangeCase {
  const char* name;
  const char* offer;
  int gfish;
  int answer;  // the alert button pressed: 0 "YES", 1 "Not yet"
  int fishAfter, gfishAfter;
};

class FishExchange : public FishTabFixture, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(FishExchange, AsksFirstAndTradesOnlyOnYesWithEnoughGoldenFish) {
  const ExchangeCase& c = GetParam();
  Open(500, c.gfish);
  Press(c.offer, std::string(c.offer) + "Button");
  ASSERT_TRUE(overlays().IsShowing(OverlayKind::Alert));
  const Overlay& alert = *overlays().overlay();
  bool regular = std::string(c.offer) == "RegularExchange";
  EXPECT_EQ(alert.title, "Are you sure?");
  EXPECT_EQ(alert.message, regular ? "Are you sure you want to purchase 1200 Fish with the cost "
                                     "of 40 Golden Fish?"
                                   : "Are you sure you want to purchase 9000 Fish with the cost "
                                     "of 250 Golden Fish?");
  EXPECT_EQ(alert.buttons, (std::vector<std::string>{"YES", "Not yet"}));
  overlays().PressButton(c.answer);
  Step(2);
  EXPECT_EQ(store().Fish(), c.fishAfter);
  EXPECT_EQ(store().GFish(), c.gfishAfter);
  bool traded = c.fishAfter != 500;
  if (traded) {
    ExpectSaved(c.fishAfter, c.gfishAfter);
    ExpectShown(c.fishAfter, c.gfishAfter);
  } else {
    EXPECT_EQ(SaveFileBytes(), savedOnEntry_);
    ExpectShown(500, c.gfish);
  }
}

INSTANTIATE_TEST_SUITE_P(
    FishTab, FishExchange,
    ::testing::Values(ExchangeCase{"RegularWithExactly40", "RegularExchange", 40, 0, 1700, 0},
                      ExchangeCase{"RegularWith39", "RegularExchange", 39, 0, 500, 39},
                      ExchangeCase{"RegularNotYet", "RegularExchange", 100, 1, 500, 100},
                      ExchangeCase{"MassiveWith260", "MassiveExchange", 260, 0, 9500, 10},
                      ExchangeCase{"MassiveWith249", "MassiveExchange", 249, 0, 500, 249},
                      ExchangeCase{"MassiveNotYet", "MassiveExchange", 900, 1, 500, 900}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FishTabFixture, AnAdvertWatchedToTheEndGivesFiveGoldenFishAndSaves) {
  Open(10, 7);
  Press("FreeGoldenFish", "FreeGoldenFishButton");
  ASSERT_TRUE(overlays().IsShowing(OverlayKind::RewardedAd));
  Step(static_cast<int>(AdvertisingService::kDefaultRewardedAdSeconds / kFrame) + 2);
  EXPECT_EQ(store().GFish(), 12);
  ExpectSaved(10, 12);
  EXPECT_EQ(Text(std::string(kContent) + "GoldenFishHeader/Count"), "12");
  EXPECT_EQ(Text("Shop/TopBar/GoldenFish/GoldenFishCount"), "12");
  // A second advert pays again: every advert that finishes while the tab is open counts once.
  Press("FreeGoldenFish", "FreeGoldenFishButton");
  Step(static_cast<int>(AdvertisingService::kDefaultRewardedAdSeconds / kFrame) + 2);
  ExpectSaved(10, 17);
}

TEST_F(FishTabFixture, ASkippedAdvertSaysSoAndGivesNothing) {
  Open(10, 7);
  Press("FreeGoldenFish", "FreeGoldenFishButton");
  overlays().PressClose();
  Step(2);
  EXPECT_EQ(overlays().shownToasts(), std::vector<std::string>{"Ad canceled."});
  EXPECT_EQ(store().GFish(), 7);
  EXPECT_EQ(SaveFileBytes(), savedOnEntry_);
}

TEST_F(FishTabFixture, WithoutAnAdvertReadyTheButtonDoesNothing) {
  Open(10, 7);
  MobileServices::SetAdvertsAvailable(false);
  Press("FreeGoldenFish", "FreeGoldenFishButton");
  Step(2);
  EXPECT_FALSE(overlays().overlay());
  EXPECT_TRUE(overlays().shownToasts().empty());
  EXPECT_EQ(SaveFileBytes(), savedOnEntry_);
}

// Once the shop is left, adverts started elsewhere no longer pay into it.
TEST_F(FishTabFixture, TheTabStopsListeningWhenTheShopIsLeft) {
  Open(10, 7);
  ASSERT_TRUE(engine().LoadSceneNow("MainScreen"));
  Step();
  Advertising::ShowRewardedAd();
  Step(static_cast<int>(AdvertisingService::kDefaultRewardedAdSeconds / kFrame) + 2);
  EXPECT_EQ(store().GFish(), 7);
}

}  // namespace
}  // namespace floe::testing
