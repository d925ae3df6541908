// The character chosen on the main screen's carousel walks the run in its own look: read from
// the drawn frame of a real endless run, and for every index from the run's character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/CharacterSelection.h"
#include "character/WalkAnimation.h"
#include "platform/io/Settings.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/screen/HeadlessPresenter.h"
#include "platform/scene/SceneManager.h"
#include "scenes/MenuFixture.h"

namespace floe::testing {
namespace {

constexpr Color kBeak = Color::FromBytes(0xFF, 0x9F, 0x1C);    // Dovuzu's beak and feet
constexpr Color kHatTan = Color::FromBytes(0xC0, 0x8A, 0x4E);  // Yee Haw's cowboy hat
constexpr Color kHatCrown = Color::FromBytes(0xD9, 0xA4, 0x65);

class CharacterLookTest : public MenuFixture {
 protected:
  // From the main screen: `presses` of the next arrow, the play button, the endless button.
  void PlayEndlessAs(int presses) {
    WriteSave({.characters = {true, true, true, true, true, true, true}});
    Settings::SetInt("GDPRAccepted", 1);
    Settings::SetInt("TutorialDone", 1);
    StartGame("MainScreen");
    for (int i = 0; i < presses; ++i) {
      Tap("MainScreen/NextCharacter");
      Step(60);
    }
    Tap("MainScreen/PlayButton");
    Tap("MainScreen/EndlessButton");
    Step(3);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "EndlessGame");
  }
  // Pixels of the drawn frame within the character's cell that are close to `colour`.
  int PixelsNear(Color colour) {
    HeadlessPresenter screen(engine());
    screen.Draw();
    GameObject* player = GameObject::Find("Player");
    Vector2 centre = Camera::MainWorldToScreen(player->transform.position().xy());
    Vector2 corner =
        Camera::MainWorldToScreen(player->transform.position().xy() + Vector2{0.5f, 0.5f});
    int half = static_cast<int>(std::abs(corner.x - centre.x));
    int near = 0;
    for (int y = static_cast<int>(centre.y) - half; y < static_cast<int>(centre.y) + half; ++y)
      for (int x = static_cast<int>(centre.x) - half; x < static_cast<int>(centre.x) + half; ++x) {
        Color c = screen.PixelAt(x, y);
        float d = std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b);
        near += d < 0.05f;
      }
    return near;
  }
};

TEST_F(CharacterLookTest, DovuzuWalksTheRunByDefault) {
  PlayEndlessAs(0);
  EXPECT_GT(PixelsNear(kBeak), 30);
  EXPECT_EQ(PixelsNear(kHatTan) + PixelsNear(kHatCrown), 0) << PixelsNear(kBeak);
}

TEST_F(CharacterLookTest, YeeHawChosenOnTheCarouselWalksTheRun) {
  PlayEndlessAs(3);
  EXPECT_EQ(store().selectedCharacter, 3);
  EXPECT_GT(PixelsNear(kHatTan) + PixelsNear(kHatCrown), 30)
      << PixelsNear(kHatTan) << " " << PixelsNear(kHatCrown);
  EXPECT_EQ(PixelsNear(kBeak), 0);
}

// Every index gives its own pictures and walk frames; anything else the penguin's.
TEST_F(CharacterLookTest, EachIndexHasItsOwnPicturesAndWalkFrames) {
  const char* looks[] = {"penguin",    "seal",       "vampire_penguin", "yeti",
                         "polar_bear", "arctic_fox", "winter_seal",     "penguin"};
  WriteSave({.characters = {true, true, true, true, true, true, true}});
  StartGame("MainScreen");
  for (int index : {0, 1, 2, 3, 4, 5, 6, 7, -1}) {
    SCOPED_TRACE(index);
    std::string look = looks[index < 0 ? 7 : index];
    store().selectedCharacter = index;
    ASSERT_TRUE(engine().LoadSceneNow("EndlessGame"));
    Step();
    GameObject* player = GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetComponent<SpriteRenderer>()->sprite, look + "_idle.svg");
    auto* walk = player->GetComponent<WalkAnimation>();
    ASSERT_EQ(walk->walkSprites.size(), 4u);
    EXPECT_EQ(walk->walkSprites[2], look + "_walk_2.svg");
  }
}

struct TutorialLookCase {
  const char* name;
  std::vector<bool> unlocked;
  int presses;       // of the next arrow, each followed by a second with that character centred
  const char* look;  // who walks the tutorial
};

void PrintTo(const TutorialLookCase& c, std::ostream* out) {
  *out << c.name;
}

class TutorialLookTest : public CharacterLookTest,
                         public ::testing::WithParamInterface<TutorialLookCase> {};

// The tutorial under More starts a run whatever the carousel shows: a locked character centred
// there does not play; the last unlocked one centred before it does.
TEST_P(TutorialLookTest, TheTutorialNeverPlaysALockedCharacter) {
  const TutorialLookCase& c = GetParam();
  WriteSave({.characters = c.unlocked});
  Settings::SetInt("GDPRAccepted", 1);
  StartGame("MainScreen");
  for (int i = 0; i < c.presses; ++i) {
    Tap("MainScreen/NextCharacter");
    Step(60);
  }
  EXPECT_EQ(store().selectedCharacter, c.presses);
  Tap("MainScreen/MoreButton");
  Tap("MainScreen/ExtraOptions/ExtraOptionsBox/TutorialButton");
  Step(3);
  ASSERT_EQ(SceneManager::ActiveSceneName(), "Tutorial");
  GameObject* player = GameObject::Find("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->GetComponent<SpriteRenderer>()->sprite, std::string(c.look) + "_idle.svg");
  EXPECT_EQ(player->GetComponent<WalkAnimation>()->walkSprites[1],
            std::string(c.look) + "_walk_1.svg");
}

INSTANTIATE_TEST_SUITE_P(
    Carousel, TutorialLookTest,
    ::testing::Values(
        TutorialLookCase{
            "LockedSelkieCentred", {true, false, false, false, false, false, false}, 1, "penguin"},
        TutorialLookCase{
            "YeeHawThenLockedPonce", {true, false, false, true, false, false, false}, 4, "yeti"},
        TutorialLookCase{"LockedCharactersPassedOver",
                         {true, true, false, false, false, false, false},
                         3,
                         "seal"},
        TutorialLookCase{
            "UnlockedPonceCentred", {true, true, true, true, true, true, true}, 4, "polar_bear"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace floe::testing
