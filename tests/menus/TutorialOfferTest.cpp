// The main screen's way into the tutorial, through the real scene.
#include <gtest/gtest.h>

#include "platform/io/Settings.h"
#include "platform/scene/SceneManager.h"
#include "scenes/MenuFixture.h"

namespace floe::testing {
namespace {

constexpr const char* kOffer = "MainScreen/TutorialOffer";

class TutorialOfferTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Settings::SetInt("GDPRAccepted", 1);
    // A stand-in only while the game has no tutorial scene of its own.
    if (!SceneRegistry::Global().Has("Tutorial"))
      SceneRegistry::Global().Register(
          "Tutorial", [] { GameObject::Create("TutorialRun"); }, 2);
  }
};

TEST_F(TutorialOfferTest, ANewPlayerIsOfferedItOnceASessionAndFindsItInTheOptions) {
  StartGame("MainScreen");  // no save yet: a new player
  ASSERT_FALSE(store().tutorialDone);
  ASSERT_TRUE(Active(kOffer));
  Tap(std::string(kOffer) + "/TutorialDialog/LaterButton");
  EXPECT_FALSE(Active(kOffer));
  ASSERT_TRUE(engine().LoadSceneNow("Shop"));
  Step();
  ASSERT_TRUE(engine().LoadSceneNow("MainScreen"));
  Step();
  EXPECT_FALSE(Active(kOffer));  // asked once is enough
  Tap("MainScreen/MoreButton");
  Tap("MainScreen/ExtraOptions/ExtraOptionsBox/TutorialButton");
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Tutorial");
}

TEST_F(TutorialOfferTest, ThePlayButtonOfTheOfferStartsTheTutorial) {
  StartGame("MainScreen");
  Tap(std::string(kOffer) + "/TutorialDialog/PlayTutorialButton");
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Tutorial");
}

TEST_F(TutorialOfferTest, APlayerWhoFinishedItIsNotAsked) {
  WriteSave({.tutorial = true});
  StartGame("MainScreen");
  EXPECT_FALSE(Active(kOffer));
  EXPECT_TRUE(ButtonAt("MainScreen/PlayButton").interactable);
}

}  // namespace
}  // namespace floe::testing
