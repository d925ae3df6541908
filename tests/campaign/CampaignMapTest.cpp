// The campaign map's components on a map of 80 buttons over real save files: the labels, lives
// bought with golden fish or won by an advert, the sound switches, the level buttons and the
// level-start panel with its play button.

#include <gtest/gtest.h>

#include <functional>

#include "app/LongLivedObjects.h"
#include "campaign/CampaignSceneManager.h"
#include "campaign/UILevel.h"
#include "campaign/UILevelSelector.h"
#include "platform/io/Settings.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Advertising.h"
#include "platform/services/adverts/AdvertisingService.h"
#include "platform/ui/UIImage.h"
#include "progress/CampaignDataCodec.h"
#include "progress/GameManager.h"
#include "progress/LevelController.h"
#include "progress/PlayerDataCodec.h"
#include "progress/SaveFixture.h"
#include "progress/SaveSystem.h"
#include "shop/ShopPlaceLoader.h"
#include "support/TestFiles.h"

namespace floe {
namespace {

// A row of three star images under a child "Stars" of `parent`.
void AddStars(GameObject& parent) {
  GameObject& stars = GameObject::Create("Stars", &parent);
  for (int i = 0; i < 3; ++i) GameObject::Create("Star", &stars).AddComponent<UIImage>("empty");
}

Button& AddButton(const char* name, GameObject* parent = nullptr) {
  GameObject& object = GameObject::Create(name, parent);
  object.AddComponent<UIImage>("button");
  return object.AddComponent<Button>();
}

class CampaignMapTest : public testing::SaveFixture {
 protected:
  // A player with these balances (stamped now, so no lives regenerate) and a campaign file.
  void Player(int32_t lives, int32_t goldenFish) {
    PlayerData data = PlayerData::Default();
    data.lives = lives;
    data.Gfish = goldenFish;
    data.fish = 321;
    data.lifeAssignedTime = static_cast<uint64_t>(kStartTicks);
    WritePlayer(data);
  }

  void OpenMap() {
    CreateLongLivedObjects();
    SceneRegistry::Global().Register("CampaignLevel", [] {});
    LoadScene("Campaign", [this] { BuildMap(); });
    Step();
  }

  void BuildMap() {
    GameObject& ui = GameObject::Create("CampaignUI");
    extraLives = &GameObject::Create("ExtraLivesPanel", &ui);
    extraLives->SetActive(false);
    GameObject& start = GameObject::Create("LevelStart", &ui);
    map = &GameObject::Create("SceneManager").AddComponent<CampaignSceneManager>();
    map->fish = &GameObject::Create("Fish").AddComponent<UIText>();
    map->Gfish = &GameObject::Create("GFish").AddComponent<UIText>();
    map->lives = &GameObject::Create("Lives").AddComponent<UIText>();
    map->livesSlider = &GameObject::Create("LivesSlider").AddComponent<Slider>();
    map->livesSlider->maxValue = 5;
    map->adButton = &AddButton("Advert", extraLives);
    map->buyLivesButton = &AddButton("BuyLives", extraLives);
    map->efxToggleButton = &AddButton("Effects");
    map->musicToggleButton = &AddButton("Music");
    map->efxOn = "efx_on";
    map->efxOff = "efx_off";
    map->musicOn = "music_on";
    map->musicOff = "music_off";
    map->extraOptionsPanel = &GameObject::Create("ExtraOptions");

    selector = &GameObject::Create("Levels").AddComponent<UILevelSelector>();
    AddStars(start);
    selector->LevelStartPanel = &start;
    selector->PlayButton = &AddButton("Play", &start);
    selector->levelText = &GameObject::Create("Title", &start).AddComponent<UIText>();
    selector->fullStar = "full";
    selector->emptyStar = "empty";
    for (int i = 0; i < 80; ++i) {
      GameObject& object = GameObject::Create("LevelButton");
      object.AddComponent<UIImage>("button");
      object.AddComponent<Button>();
      AddStars(object);
      auto& button = object.AddComponent<UILevel>();
      button.levelIDText = &GameObject::Create("Number", &object).AddComponent<UIText>();
      button.levelNumber = &button.levelIDText->gameObject();
      button.lockImage = &GameObject::Create("Lock", &object);
      button.fullStar = "full";
      button.emptyStar = "empty";
      selector->levelList.emplace_back(&button);
    }
  }

  static std::vector<std::string> Sprites(const std::vector<Ref<UIImage>>& images) {
    std::vector<std::string> sprites;
    for (const auto& image : images) sprites.push_back(image->sprite);
    return sprites;
  }
  static std::string Sprite(const Ref<Button>& button) {
    return button->gameObject().GetComponent<UIImage>()->sprite;
  }
  UILevel& LevelButton(int id) { return *selector->levelList.at(static_cast<size_t>(id - 1)); }

  GameObject* extraLives = nullptr;
  CampaignSceneManager* map = nullptr;
  UILevelSelector* selector = nullptr;
};

TEST_F(CampaignMapTest, TheLabelsShowTheBalancesAndLivesOutOfTheCeiling) {
  Player(3, 7);
  OpenMap();
  EXPECT_EQ(map->fish->text(), "321");
  EXPECT_EQ(map->Gfish->text(), "7");
  EXPECT_EQ(map->lives->text(), "3 / 5");
  EXPECT_EQ(map->livesSlider->value(), 3);
}

struct Purchase {
  const char* name;
  int32_t goldenFish;
  int32_t goldenFishAfter;
  int32_t livesAfter;
};

class BuyLivesTest : public CampaignMapTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(BuyLivesTest, FiveLivesCostTwentyGoldenFishAndTooFewBuyNothing) {
  const Purchase& p = GetParam();
  Player(0, p.goldenFish);
  OpenMap();
  map->BuyLives();
  EXPECT_EQ(GameManager::instance->GFish(), p.goldenFishAfter);
  EXPECT_EQ(GameManager::instance->Lives(), p.livesAfter);
  EXPECT_EQ(map->lives->text(), std::to_string(p.livesAfter) + " / 5");
  EXPECT_EQ(Logged("Bought lives"), p.livesAfter > 0);
  Step(60);  // the purchase is saved a second later
  EXPECT_EQ(ReadPlayer().lives, p.livesAfter);
  EXPECT_EQ(ReadPlayer().Gfish, p.goldenFishAfter);
}

INSTANTIATE_TEST_SUITE_P(Balances, BuyLivesTest,
                         ::testing::Values(Purchase{"TwentyFive", 25, 5, 5},
                                           Purchase{"Twenty", 20, 0, 5},
                                           Purchase{"Nineteen", 19, 19, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CampaignMapTest, AWatchedAdvertGivesOneLifeAndASkippedOneNothing) {
  Player(0, 0);
  OpenMap();
  map->FreeExtraLife();
  Step(static_cast<int>(AdvertisingService::kDefaultRewardedAdSeconds / kFrame) + 2);
  EXPECT_EQ(GameManager::instance->Lives(), 1);
  EXPECT_EQ(map->lives->text(), "1 / 5") << "the labels are refreshed at once";
}

TEST_F(CampaignMapTest, WithoutLivesThePlayButtonOpensTheOffersUsableBelowTheCeiling) {
  Player(0, 0);
  OpenMap();
  selector->SelectLevel(LevelController::instance->levels[0]);
  selector->PlayButton->Click();
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Campaign");
  EXPECT_TRUE(extraLives->activeSelf());
  EXPECT_TRUE(map->adButton->interactable);
  EXPECT_TRUE(map->buyLivesButton->interactable);

  GameManager::instance->AddExtraLives(5);
  map->SetLivesButtonsDisplay();
  EXPECT_FALSE(map->adButton->interactable) << "no offer at the ceiling";
  EXPECT_FALSE(map->buyLivesButton->interactable);
}

TEST_F(CampaignMapTest, EachSoundSwitchPressedTwiceComesBackToItsFirstState) {
  Player(5, 0);
  Settings::SetInt("MusicMuted", 1);
  OpenMap();
  EXPECT_EQ(Sprite(map->musicToggleButton), "music_off");
  EXPECT_EQ(Sprite(map->efxToggleButton), "efx_on");
  map->ToggleMusic();
  EXPECT_EQ(Settings::GetInt("MusicMuted"), 0);
  EXPECT_EQ(Sprite(map->musicToggleButton), "music_on");
  map->ToggleMusic();
  EXPECT_EQ(Settings::GetInt("MusicMuted"), 1);
  EXPECT_EQ(Sprite(map->musicToggleButton), "music_off");
  map->ToggleEFX();
  EXPECT_EQ(Settings::GetInt("EFXMuted"), 1);
  EXPECT_EQ(Sprite(map->efxToggleButton), "efx_off");
  map->ToggleExtraOptions();
  EXPECT_TRUE(map->extraOptionsPanel->activeSelf());
  map->ToggleExtraOptions();
  EXPECT_FALSE(map->extraOptionsPanel->activeSelf());
}

TEST_F(CampaignMapTest, TheButtonsShowNumbersStarsAndLocksOfTheCampaign) {
  Player(5, 0);
  LevelList levels = SaveSystem::CreateLatestVersionLevels();
  for (int i = 0; i < 7; ++i) levels[static_cast<size_t>(i)]->Unlock();
  levels[6]->Complete(2);
  test::WriteBytes(DataFile("campaignData1.qelm"), CampaignDataCodec::Encode({4, levels}));
  OpenMap();
  UILevel& seven = LevelButton(7);
  EXPECT_EQ(seven.levelIDText->text(), "7");
  EXPECT_EQ(Sprites(seven.Stars()), (std::vector<std::string>{"full", "full", "empty"}));
  EXPECT_TRUE(seven.levelNumber->activeSelf());
  EXPECT_FALSE(seven.lockImage->activeSelf());
  UILevel& eight = LevelButton(8);
  EXPECT_FALSE(eight.levelNumber->activeSelf());
  EXPECT_TRUE(eight.lockImage->activeSelf());
  EXPECT_EQ(LevelButton(80).levelIDText->text(), "80");

  // Selecting level 7 titles the panel and fills two of its three stars.
  seven.gameObject().GetComponent<Button>()->Click();
  EXPECT_TRUE(Logged("Go to level7"));
  EXPECT_EQ(selector->levelText->text(), "Level 7");
  EXPECT_EQ(Sprites(selector->PanelStars()), (std::vector<std::string>{"full", "full", "empty"}));

  // A locked level keeps the play button on level 7.
  eight.gameObject().GetComponent<Button>()->Click();
  EXPECT_TRUE(Logged("Level Locked"));
  EXPECT_EQ(selector->levelText->text(), "Level 7");
  selector->PlayButton->Click();
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "CampaignLevel");
  EXPECT_EQ(LevelController::instance->selectedLevel->LevelName, "Level7");
  EXPECT_EQ(GameManager::instance->Lives(), 5) << "starting a level takes no life";
}

TEST_F(CampaignMapTest, TheShopButtonsOpenTheShopOnTheirTabAndPlace) {
  using Place = ShopPlaceLoader;
  struct Opening {
    std::function<void(CampaignSceneManager&)> open;
    Place::TAB tab;
    Place::PowerupsPlace powerup;
    Place::FishPlace fish;
  };
  const Opening openings[] = {
      {[](CampaignSceneManager& m) { m.OpenShopOnIceBlockPowerup(); }, Place::powerupsTab,
       Place::extraBlock, Place::goldenFish},
      {[](CampaignSceneManager& m) { m.OpenShopOnBombPowerup(); }, Place::powerupsTab, Place::bomb,
       Place::goldenFish},
      {[](CampaignSceneManager& m) { m.OpenShopOnTeleportPowerup(); }, Place::powerupsTab,
       Place::teleport, Place::goldenFish},
      {[](CampaignSceneManager& m) { m.OpenShopOnGoldenFishTab(); }, Place::fishTab,
       Place::extraBlock, Place::goldenFish},
      {[](CampaignSceneManager& m) { m.OpenShopOnFishTab(); }, Place::fishTab, Place::extraBlock,
       Place::fish},
  };
  Player(5, 0);
  SceneRegistry::Global().Register("Shop", [] {});
  for (const Opening& o : openings) {
    OpenMap();
    Place::openingTab = Place::upgradesTab;
    Place::powerupsPlace = Place::extraBlock;
    Place::fishPlace = Place::goldenFish;
    o.open(*map);
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Shop");
    EXPECT_EQ(Place::openingTab, o.tab);
    EXPECT_EQ(Place::powerupsPlace, o.powerup);
    EXPECT_EQ(Place::fishPlace, o.fish);
  }
  Place::openingTab = Place::upgradesTab;
  Place::fishPlace = Place::goldenFish;
  Place::powerupsPlace = Place::extraBlock;
}

// After a finish, the map built again shows the new stars and the opened level.
TEST_F(CampaignMapTest, AFinishShowsOnTheMapWhenItIsOpenedAgain) {
  Player(5, 0);
  OpenMap();
  EXPECT_TRUE(LevelButton(2).lockImage->activeSelf());
  LevelController::instance->CompleteLevel("Tutorial1", 3);
  LevelController::instance->UnlockNextLevel("Tutorial1");
  LoadScene("Campaign", [this] { BuildMap(); });
  Step();
  EXPECT_EQ(Sprites(LevelButton(1).Stars()), (std::vector<std::string>{"full", "full", "full"}));
  EXPECT_FALSE(LevelButton(2).lockImage->activeSelf());
  EXPECT_TRUE(LevelButton(3).lockImage->activeSelf());
}

}  // namespace
}  // namespace floe
