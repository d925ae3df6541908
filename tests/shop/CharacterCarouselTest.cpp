// The character carousel on the real main screen: pictures stepped with the arrows and dragged
// by a finger through the input path, the prices, the unlocks and the save file after them.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/io/Settings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "progress/SaveSystem.h"
#include "scenes/MenuFixture.h"
#include "shop/CharacterUnlocker.h"
#include "shop/ScrollRectSnap.h"

namespace floe::testing {
namespace {

constexpr int kSecond = 50;  // frames of the fixture's 0.02 s

class CarouselFixture : public MenuFixture {
 public:
  using Save = MenuFixture::Save;

 protected:
  void Open(const Save& save) {
    WriteSave(save);
    Settings::SetInt("GDPRAccepted", 1);
    StartGame("MainScreen");
  }
  ScrollRectSnap& snap() { return *Object("MainScreen/Carousel")->GetComponent<ScrollRectSnap>(); }
  float PanelX() {
    return Object("MainScreen/Carousel/CarouselPanel")
        ->GetComponent<RectTransform>()
        ->anchoredPosition.x;
  }
  // Presses an arrow and lets the carousel settle on the picture.
  void Step(const std::string& arrow, int times) {
    for (int i = 0; i < times; ++i) {
      Tap("MainScreen/" + arrow);
      MenuFixture::Step(kSecond + 10);
    }
  }
  using MenuFixture::Step;
  // Where picture `index` is drawn, in screen pixels from the screen's centre line.
  float PictureOffset(int index) {
    Rect r = Object("MainScreen/Carousel/CarouselPanel/Character" + std::to_string(index))
                 ->GetComponent<RectTransform>()
                 ->screenRect();
    return r.x + r.width / 2 - static_cast<float>(engine().screenWidth()) / 2;
  }
  std::string PictureSprite(int index) {
    return Object("MainScreen/Carousel/CarouselPanel/Character" + std::to_string(index))
        ->GetComponent<UIImage>()
        ->sprite;
  }
  std::string Sprite(const std::string& path) {
    return Object(path)->GetComponent<UIImage>()->sprite;
  }
  static PlayerData Saved() { return SaveSystem::LoadData().value(); }
};

struct PriceCase {
  const char* name;
  const char* arrow;  // how the character is reached from Dovuzu
  int presses;
  CarouselFixture::Save save;
  const char* character;
  const char* label;
  const char* icon;
  bool affordable;
  // After a press on the button: the three balances.
  int fishAfter, gfishAfter, candyAfter;
};

class CharacterPrices : public CarouselFixture, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(CharacterPrices, ShowProgressAndUnlockOnlyWhenCovered) {
  const PriceCase& c = GetParam();
  Open(c.save);
  Step(c.arrow, c.presses);
  int index = snap().MinImageNum();
  EXPECT_EQ(Text("MainScreen/CharacterName/CharacterNameText"), c.character);
  EXPECT_EQ(store().selectedCharacter, index);
  EXPECT_TRUE(Active("MainScreen/CostText"));
  EXPECT_EQ(Text("MainScreen/CostText"), c.label);
  EXPECT_EQ(Sprite("MainScreen/CostText/CurrencyIcon"), c.icon);
  EXPECT_EQ(Sprite("MainScreen/PlayButton"), "button_unlock.svg");
  EXPECT_EQ(Text("MainScreen/PlayButton/PlayButtonCaption"), "UNLOCK");
  EXPECT_EQ(ButtonAt("MainScreen/PlayButton").interactable, c.affordable);
  EXPECT_NE(PictureSprite(index).find("_locked.svg"), std::string::npos);
  std::string before = SaveFileBytes();

  Tap("MainScreen/PlayButton");
  EXPECT_EQ(store().Fish(), c.fishAfter);
  EXPECT_EQ(store().GFish(), c.gfishAfter);
  EXPECT_EQ(store().Candy, c.candyAfter);
  EXPECT_EQ(store().GetCharacterUnlockStatus(index), c.affordable);
  if (!c.affordable) {
    EXPECT_EQ(SaveFileBytes(), before);
    return;
  }
  PlayerData saved = Saved();
  EXPECT_TRUE(saved.characters.at(static_cast<std::size_t>(index)));
  EXPECT_EQ(saved.fish, c.fishAfter);
  EXPECT_EQ(saved.Gfish, c.gfishAfter);
  EXPECT_EQ(saved.specialCurrency, c.candyAfter);
  // The button turns into the play button, the price goes, the picture shows the character.
  EXPECT_EQ(Sprite("MainScreen/PlayButton"), "button_play.svg");
  EXPECT_EQ(Text("MainScreen/PlayButton/PlayButtonCaption"), "PLAY");
  EXPECT_FALSE(Active("MainScreen/CostText"));
  EXPECT_EQ(PictureSprite(index).find("_locked.svg"), std::string::npos);
  EXPECT_EQ(Text("MainScreen/TopBar/Fish/FishCount"), std::to_string(c.fishAfter));
  Tap("MainScreen/PlayButton");
  EXPECT_TRUE(Active("MainScreen/CancelStartPanel"));
}

INSTANTIATE_TEST_SUITE_P(Carousel, CharacterPrices,
                         ::testing::Values(PriceCase{"SelkieShortOfFish",
                                                     "NextCharacter",
                                                     1,
                                                     {.fish = 350},
                                                     "Selkie",
                                                     "350/1000",
                                                     "icon_fish.svg",
                                                     false,
                                                     350,
                                                     0,
                                                     0},
                                           PriceCase{"SelkieCovered",
                                                     "NextCharacter",
                                                     1,
                                                     {.fish = 1200},
                                                     "Selkie",
                                                     "1000/1000",
                                                     "icon_fish.svg",
                                                     true,
                                                     200,
                                                     0,
                                                     0},
                                           PriceCase{"CountDovuzuForCandy",
                                                     "NextCharacter",
                                                     2,
                                                     {.fish = 9999, .candy = 300},
                                                     "Count Dovuzu",
                                                     "300/300",
                                                     "icon_candy.svg",
                                                     true,
                                                     9999,
                                                     0,
                                                     0},
                                           PriceCase{"CountDovuzuFishDoNotCount",
                                                     "NextCharacter",
                                                     2,
                                                     {.fish = 9999, .candy = 120},
                                                     "Count Dovuzu",
                                                     "120/300",
                                                     "icon_candy.svg",
                                                     false,
                                                     9999,
                                                     0,
                                                     120},
                                           PriceCase{"YeeHawExactly",
                                                     "NextCharacter",
                                                     3,
                                                     {.fish = 5000},
                                                     "Yee Haw",
                                                     "5000/5000",
                                                     "icon_fish.svg",
                                                     true,
                                                     0,
                                                     0,
                                                     0},
                                           PriceCase{"PonceOneShort",
                                                     "PreviousCharacter",
                                                     3,
                                                     {.gfish = 99},
                                                     "Ponce",
                                                     "99/100",
                                                     "icon_gfish.svg",
                                                     false,
                                                     0,
                                                     99,
                                                     0},
                                           PriceCase{"ToddCovered",
                                                     "PreviousCharacter",
                                                     2,
                                                     {.fish = 12000},
                                                     "Todd",
                                                     "10000/10000",
                                                     "icon_fish.svg",
                                                     true,
                                                     2000,
                                                     0,
                                                     0},
                                           PriceCase{"SelkieClausPastTheFirst",
                                                     "PreviousCharacter",
                                                     1,
                                                     {.gfish = 260},
                                                     "Selkie Claus",
                                                     "250/250",
                                                     "icon_gfish.svg",
                                                     true,
                                                     0,
                                                     10,
                                                     0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarouselFixture, AnUnlockedCharacterPlaysAndOpensTheStartChoice) {
  Open({.characters = {true, true, false, false, false, false, false}});
  EXPECT_EQ(Text("MainScreen/CharacterName/CharacterNameText"), "Dovuzu");
  Step("NextCharacter", 1);
  EXPECT_EQ(Text("MainScreen/CharacterName/CharacterNameText"), "Selkie");
  EXPECT_EQ(PictureSprite(1), "seal_idle.svg");
  EXPECT_FALSE(Active("MainScreen/CostText"));
  ASSERT_TRUE(ButtonAt("MainScreen/PlayButton").interactable);
  Tap("MainScreen/PlayButton");
  EXPECT_TRUE(Active("MainScreen/CancelStartPanel"));
  EXPECT_FALSE(ButtonAt("MainScreen/PlayButton").interactable);
  EXPECT_EQ(store().selectedCharacter, 1);
}

// Dovuzu is free. A save that has it locked must not make unlocking it pay the player (its
// price reads as -1): it reads 0/0 and costs nothing.
TEST_F(CarouselFixture, AFreeCharacterLockedInTheSaveCostsNothing) {
  Open({.fish = 30, .characters = {false, false, false, false, false, false, false}});
  EXPECT_EQ(Text("MainScreen/CostText"), "0/0");
  ASSERT_TRUE(ButtonAt("MainScreen/PlayButton").interactable);
  Tap("MainScreen/PlayButton");
  EXPECT_TRUE(store().GetCharacterUnlockStatus(0));
  EXPECT_EQ(store().Fish(), 30);
  EXPECT_EQ(Saved().fish, 30);
  EXPECT_TRUE(Saved().characters.at(0));
  EXPECT_EQ(Sprite("MainScreen/PlayButton"), "button_play.svg");
}

// The price was covered when the button was set up, but the fish have gone since: the press
// only brings the label and the button up to date.
TEST_F(CarouselFixture, AnAmountThatDroppedMeanwhileOnlyRefreshes) {
  Open({.fish = 1200});
  Step("NextCharacter", 1);
  ASSERT_TRUE(ButtonAt("MainScreen/PlayButton").interactable);
  store().RemoveFish(500);
  std::string before = SaveFileBytes();
  Tap("MainScreen/PlayButton");
  EXPECT_FALSE(store().GetCharacterUnlockStatus(1));
  EXPECT_EQ(store().Fish(), 700);
  EXPECT_EQ(Text("MainScreen/CostText"), "700/1000");
  EXPECT_FALSE(ButtonAt("MainScreen/PlayButton").interactable);
  EXPECT_EQ(SaveFileBytes(), before);
}

// Seven presses of next come back to the first picture, each centred in its turn; previous
// from the first goes to the last. The row never runs out: the centred picture always has a
// neighbour a screen width away on both sides.
TEST_F(CarouselFixture, TheArrowsWrapAroundBothWays) {
  Open({});
  float width = static_cast<float>(engine().screenWidth());
  for (int press = 1; press <= 7; ++press) {
    Step("NextCharacter", 1);
    int expected = press % 7;
    ASSERT_EQ(snap().MinImageNum(), expected) << "press " << press;
    EXPECT_NEAR(PictureOffset(expected), 0, 1) << "press " << press;
    EXPECT_NEAR(PictureOffset((expected + 1) % 7), width, 1);
    EXPECT_NEAR(PictureOffset((expected + 6) % 7), -width, 1);
  }
  Step("PreviousCharacter", 1);
  EXPECT_EQ(snap().MinImageNum(), 6);
  EXPECT_EQ(Text("MainScreen/CharacterName/CharacterNameText"), "Selkie Claus");
  EXPECT_NEAR(PictureOffset(6), 0, 1);
}

// A second press while the first is carried out (1 s after next, 0.5 s after previous) is
// ignored, yet restarts the easing.
TEST_F(CarouselFixture, ASecondPressTooSoonIsIgnored) {
  Open({});
  Tap("MainScreen/NextCharacter");
  Step(10);
  Tap("MainScreen/NextCharacter");  // 0.24 s after the first
  EXPECT_EQ(snap().MinImageNum(), 1);
  // The panel arrives just before the second is over and then holds the picture.
  for (int frame = 0; frame < kSecond && snap().lerpSpeed != 300; ++frame) Step();
  ASSERT_EQ(snap().lerpSpeed, 300);
  ASSERT_TRUE(snap().changedCharacter);
  snap().NextCharacter();
  EXPECT_EQ(snap().MinImageNum(), 1);
  EXPECT_EQ(snap().lerpSpeed, 5);
  Step(5);
  EXPECT_FALSE(snap().changedCharacter);
  Tap("MainScreen/NextCharacter");
  EXPECT_EQ(snap().MinImageNum(), 2);
  Step(kSecond + 10);

  Tap("MainScreen/PreviousCharacter");
  Step(10);
  Tap("MainScreen/PreviousCharacter");  // 0.24 s later: ignored
  EXPECT_EQ(snap().MinImageNum(), 1);
  Step(20);
  Tap("MainScreen/PreviousCharacter");  // 0.64 s after the accepted one
  EXPECT_EQ(snap().MinImageNum(), 0);
}

// During a drag the selection is the nearest picture at every frame and the row stays under
// the finger; once the finger lifts it eases onto the nearest picture.
TEST_F(CarouselFixture, ADragSelectsTheNearestPictureAndSettlesWhenReleased) {
  Open({});
  float width = static_cast<float>(engine().screenWidth());
  float y = static_cast<float>(engine().screenHeight()) / 2 + 5;
  Vector2 at{width / 2, y};
  engine().input().FingerDown(0, at);
  Step();
  std::vector<int> selections;
  for (int i = 1; i <= 14; ++i) {
    at.x -= width * 0.05f;  // 0.7 of the spacing to the left in all
    engine().input().FingerMove(0, at);
    Step();
    selections.push_back(snap().MinImageNum());
    EXPECT_TRUE(snap().dragging());
    EXPECT_NEAR(PictureOffset(0), -width * 0.05f * static_cast<float>(i), 1.5f) << "frame " << i;
  }
  // The choice turns to picture 1 once it is the nearer one, half way across.
  for (std::size_t i = 0; i < selections.size(); ++i) {
    if (i + 1 != 10) {
      EXPECT_EQ(selections[i], i + 1 < 10 ? 0 : 1) << "step " << i + 1;
    }
  }
  engine().input().FingerUp(0, at);
  Step(kSecond + 10);
  EXPECT_FALSE(snap().dragging());
  EXPECT_NEAR(PictureOffset(1), 0, 0.5f);
  EXPECT_EQ(Text("MainScreen/CharacterName/CharacterNameText"), "Selkie");
}

// The selection is held for the session: back on the main screen the carousel opens on it.
TEST_F(CarouselFixture, TheMainScreenOpensOnTheCharacterChosenLast) {
  Open({.characters = {true, false, false, true, false, false, false}});
  Step("NextCharacter", 3);
  ASSERT_EQ(store().selectedCharacter, 3);
  ASSERT_TRUE(engine().LoadSceneNow("Shop"));
  Step();
  ASSERT_TRUE(engine().LoadSceneNow("MainScreen"));
  Step(2);
  EXPECT_EQ(snap().MinImageNum(), 3);
  EXPECT_EQ(Text("MainScreen/CharacterName/CharacterNameText"), "Yee Haw");
  EXPECT_NEAR(PictureOffset(3), 0, 0.5f);
}

}  // namespace
}  // namespace floe::testing
