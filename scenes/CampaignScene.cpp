#include "scenes/CampaignScene.h"

#include <algorithm>

#include "campaign/CampaignSceneManager.h"
#include "campaign/UILevel.h"
#include "campaign/UILevelSelector.h"
#include "menus/CountingLabel.h"
#include "menus/NextLifeCountdown.h"
#include "menus/SoundManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "progress/GameManager.h"
#include "progress/LevelController.h"
#include "scenes/MenuWidgets.h"

namespace floe {
namespace {
using namespace MenuWidgets;
using Manager = CampaignSceneManager;
constexpr int kColumns = 4;
constexpr float kMapTop = 300;  // below the top bar and the switches
constexpr float kRowHeight = 250;
constexpr float kButtonSize = 200;
constexpr const char* kFullStar = "icon_star.svg";
constexpr const char* kEmptyStar = "icon_star_empty.svg";
// The level start panel's one line on what a level asks.
constexpr const char* kGoalLine = "Reach the flag. Collect the stars on the way.";

// Lives with the countdown to the next one in its own label below; returns the lives label,
// which the manager writes.
UIText& AddLives(GameObject& parent, Manager& manager, Vector2 anchor, Vector2 at) {
  UIText& lives = AddCurrencyPill(parent, "Lives", "icon_heart.svg", anchor, at, {250, 104});
  auto& countdown = parent.AddComponent<NextLifeCountdown>();
  countdown.screen = &manager;
  UIText& timer = AddLabel(parent, "NextLife", "", anchor, {at.x + 20, at.y - 82}, {250, 44}, 34,
                           Colors::kIceWhite, true);
  timer.shadowColor = Colors::kShadow;
  countdown.timer = &timer;
  return lives;
}

// A count with a plus at its right end that opens the shop where more of it is had.
UIText& AddBalance(GameObject& parent, Manager& manager, const std::string& name,
                   const std::string& icon, Vector2 anchor, Vector2 at, float width,
                   void (Manager::*shop)()) {
  constexpr float kPlus = 90;  // a finger's width on every screen
  UIText& count = AddCurrencyPill(parent, name, icon, anchor, at, {width, 104}, kPlus * 0.7f);
  AddGlyphButton(parent, name + "Plus", "icon_plus.svg", Colors::kGreen, anchor,
                 {at.x + width / 2 - kPlus * 0.35f, at.y}, kPlus, Call(manager, shop));
  return count;
}

// The row under the top bar: the shop, the leaderboard and more options on the left, the
// sound switches on the right, as on the main screen.
void BuildLinks(GameObject& canvas, Manager& manager) {
  constexpr float kRowY = -248, kSize = 100;  // clear of the map below
  struct Link {
    const char* name;
    const char* glyph;
    void (Manager::*handler)();
  };
  const Link links[] = {{"ShopButton", "icon_shop.svg", &Manager::Shop},
                        {"LeaderboardButton", "icon_trophy.svg", &Manager::ShowLeaderboardUI},
                        {"MoreButton", "icon_settings.svg", &Manager::ToggleExtraOptions}};
  float x = 95;
  for (const Link& link : links) {
    AddGlyphButton(canvas, link.name, link.glyph, Colors::kButtonBlue, Anchor::TopLeft, {x, kRowY},
                   kSize, Call(manager, link.handler));
    x += 120;
  }
  AddSoundSwitches(canvas, manager, {-215, kRowY}, {-95, kRowY}, kSize);
  // More options drop below their button: the terms and the privacy policy.
  GameObject& panel = AddRect(canvas, "ExtraOptions", Anchor::TopLeft, {300, -520}, {520, 400});
  panel.AddComponent<UIImage>("panel_dialog.svg");
  AddCaptionButton(panel, "Terms of Service", "Terms of Service", Colors::kButtonBlue,
                   Anchor::Center, {0, 70}, {440, 120}, 40,
                   Call(manager, &Manager::OpenTermsAndConditions));
  AddCaptionButton(panel, "Privacy Policy", "Privacy Policy", Colors::kButtonBlue, Anchor::Center,
                   {0, -80}, {440, 120}, 40, Call(manager, &Manager::OpenPrivacyPolicy));
  manager.extraOptionsPanel = panel;
  panel.SetActive(false);
}

void BuildTopBar(GameObject& canvas, Manager& manager) {
  GameObject& bar = AddRect(canvas, "TopBar", Anchor::Top, {0, -100}, {1080, 140});
  AddGlyphButton(bar, "BackButton", "icon_back.svg", Colors::kButtonBlue, Anchor::Left, {95, 0},
                 120, Call(manager, &Manager::ReturnToMainScreen));
  manager.lives = &AddLives(bar, manager, Anchor::Left, {290, 0});
  // The fish beside the golden fish: a finished level pays its bonus in fish, and the map is
  // where the player sees it arrive.
  manager.fish = &AddBalance(bar, manager, "Fish", "icon_fish.svg", Anchor::Left, {575, 0}, 300,
                             &Manager::OpenShopOnFishTab);
  manager.Gfish = &AddBalance(bar, manager, "GoldenFish", "icon_gfish.svg", Anchor::Left, {895, 0},
                              300, &Manager::OpenShopOnGoldenFishTab);
  CountingLabel::Attach(*manager.fish);
  CountingLabel::Attach(*manager.Gfish);
  BuildLinks(canvas, manager);
}

// The button's place on a winding path: rows of four, every other row right to left.
Vector2 ButtonAt(int index) {
  int row = index / kColumns, column = index % kColumns;
  if (row % 2 == 1) column = kColumns - 1 - column;
  float x = (static_cast<float>(column) - (kColumns - 1) / 2.0f) * 250;
  return {x + (row % 2 ? -30.0f : 30.0f), -kRowHeight / 2 - kRowHeight * static_cast<float>(row)};
}

UILevel& AddLevelButton(GameObject& content, int index) {
  Button& button =
      AddButton(content, "Level" + std::to_string(index + 1), "pill.svg", Colors::kButtonBlue,
                Anchor::Top, ButtonAt(index), {kButtonSize, kButtonSize});
  GameObject& self = button.gameObject();
  auto& level = self.AddComponent<UILevel>();
  GameObject& number = AddRect(self, "Number", Anchor::Center, {0, 18}, {180, 120});
  level.levelIDText = &AddLabel(number, "ID", std::to_string(index + 1), Anchor::Center, {0, 0},
                                {180, 120}, 80, Colors::kIceWhite, true);
  level.levelNumber = &number;
  level.lockImage =
      &AddPicture(self, "Lock", "icon_lock.svg", Anchor::Center, {0, 18}, {100, 100}).gameObject();
  GameObject& stars = AddRect(self, "Stars", Anchor::Bottom, {0, 40}, {180, 60});
  for (int s = 0; s < 3; ++s)
    AddPicture(stars, "Star" + std::to_string(s), kEmptyStar, Anchor::Center,
               {static_cast<float>(s - 1) * 56, s == 1 ? 6.0f : 0.0f}, {54, 54});
  level.fullStar = kFullStar;
  level.emptyStar = kEmptyStar;
  return level;
}

// The index of the level to play next: the last unlocked one.
int CurrentLevelIndex() {
  if (!LevelController::instance) return 0;
  const LevelList& levels = LevelController::instance->levels;
  int current = 0;
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i] && !levels[i]->Locked) current = static_cast<int>(i);
  return current;
}

RectTransform& BuildMap(GameObject& canvas, int levels) {
  GameObject& view = GameObject::Create("MapView", &canvas);
  auto& rect = view.AddComponent<RectTransform>();
  rect.Stretch();
  rect.sizeDelta = {0, -kMapTop};
  rect.anchoredPosition = {0, -kMapTop / 2};
  auto& scroll = view.AddComponent<ScrollRect>();
  view.AddComponent<UIImage>("", Color{0, 0, 0, 0});
  GameObject& content = GameObject::Create("MapContent", &view);
  int rows = (levels + kColumns - 1) / kColumns;
  auto& contentRect = content.AddComponent<RectTransform>(
      Anchor::Top, Vector2{0, 0}, Vector2{1080, kRowHeight * static_cast<float>(rows) + 60});
  contentRect.pivot = Anchor::Top;
  scroll.content = contentRect;
  // The current level's row sits a third of the way down the view.
  float viewHeight = Canvas::kReferenceHeight - kMapTop;
  float rowY = kRowHeight * static_cast<float>(CurrentLevelIndex() / kColumns);
  contentRect.anchoredPosition = {0, std::max(0.0f, rowY - viewHeight / 3)};
  scroll.ClampContent();
  return contentRect;
}

// The consumables the player brings into the level, each with a plus that opens the shop on
// its own row; the counts are read when the map is built, as nothing on the map changes them.
void AddConsumables(GameObject& dialog, Manager& manager, float y) {
  struct Item {
    const char* name;
    const char* icon;
    GameManager::Consumable consumable;
    void (Manager::*shop)();
  };
  const Item items[] = {
      {"ExtraBlocks", "icon_extrablock.svg", GameManager::extrablock,
       &Manager::OpenShopOnIceBlockPowerup},
      {"Bombs", "icon_bomb.svg", GameManager::bomb, &Manager::OpenShopOnBombPowerup},
      {"Teleports", "icon_teleport.svg", GameManager::teleport,
       &Manager::OpenShopOnTeleportPowerup}};
  float x = -268;
  for (const Item& item : items) {
    UIText& count =
        AddBalance(dialog, manager, item.name, item.icon, Anchor::Center, {x, y}, 250, item.shop);
    if (GameManager::instance)
      count.SetText("x" + std::to_string(GameManager::instance->GetPowerupUses(item.consumable)));
    x += 268;
  }
}

// The dialog grows upwards from where its play button has always been.
GameObject& BuildLevelStart(GameObject& canvas, UILevelSelector& selector, Manager& manager) {
  GameObject& start = GameObject::Create("LevelStart", &canvas);
  start.AddComponent<RectTransform>().Stretch();
  AddBackdrop(start, "LevelStartBackdrop", [ref = Ref<GameObject>(start)] {
    if (GameObject* s = ref.get()) s->SetActive(false);
  });
  GameObject& dialog = AddDialog(start, "LevelStartDialog", "", {0, 120}, {860, 1140});
  selector.levelText = &AddLabel(dialog, "LevelTitle", "Level 1", Anchor::Top, {0, -110},
                                 {700, 120}, 84, Colors::kIceWhite, true);
  AddLabel(dialog, "Goal", kGoalLine, Anchor::Top, {0, -205}, {780, 56}, 38);
  GameObject& stars = AddRect(dialog, "Stars", Anchor::Center, {0, 210}, {600, 180});
  for (int s = 0; s < 3; ++s)
    AddPicture(stars, "Star" + std::to_string(s), kEmptyStar, Anchor::Center,
               {static_cast<float>(s - 1) * 190, s == 1 ? 30.0f : 0.0f}, {170, 170});
  manager.panelLives.push_back(&AddLives(dialog, manager, Anchor::Center, {0, 30}));
  AddConsumables(dialog, manager, -185);
  selector.PlayButton =
      &AddCaptionButton(dialog, "PlayButton", "PLAY", Colors::kGreen, Anchor::Bottom, {0, 150},
                        {560, 170}, 84, nullptr, "icon_play.svg");
  AddGlyphButton(dialog, "LevelStartClose", "close.svg", {1, 1, 1, 0}, Anchor::TopRight, {-70, -70},
                 110, [ref = Ref<GameObject>(start)] {
                   if (GameObject* s = ref.get()) s->SetActive(false);
                 });
  selector.LevelStartPanel = &dialog;
  return start;
}

GameObject& BuildExtraLives(GameObject& canvas, Manager& manager) {
  GameObject& panel = GameObject::Create("ExtraLivesPanel", &canvas);
  panel.AddComponent<RectTransform>().Stretch();
  AddBackdrop(panel, "ExtraLivesBackdrop", [ref = Ref<GameObject>(panel)] {
    if (GameObject* p = ref.get()) p->SetActive(false);
  });
  GameObject& dialog = AddDialog(panel, "ExtraLivesDialog", "NO LIVES LEFT", {0, 0}, {860, 820});
  manager.panelLives.push_back(&AddLives(dialog, manager, Anchor::Center, {0, 170}));
  manager.buyLivesButton =
      &AddCaptionButton(dialog, "BuyLives", "5 LIVES  " + std::to_string(manager.buyPrice),
                        Colors::kAmber, Anchor::Center, {0, -30}, {620, 150}, 60,
                        Call(manager, &Manager::BuyLives), "icon_gfish.svg");
  manager.adButton = &AddCaptionButton(dialog, "AdvertLife", "WATCH: +1 LIFE", Colors::kButtonBlue,
                                       Anchor::Center, {0, -210}, {620, 150}, 60,
                                       Call(manager, &Manager::FreeExtraLife), "icon_play.svg");
  AddGlyphButton(dialog, "ExtraLivesClose", "close.svg", {1, 1, 1, 0}, Anchor::TopRight, {-70, -70},
                 110, [ref = Ref<GameObject>(panel)] {
                   if (GameObject* p = ref.get()) p->SetActive(false);
                 });
  return panel;
}
}  // namespace

void CampaignScene::Build() {
  Time::SetTimeScale(1);
  SoundManager::CreateObject();
  GameObject& canvas = GameObject::Create("CampaignUI");
  canvas.AddComponent<Canvas>();
  GameObject& background = GameObject::Create("Background", &canvas);
  background.AddComponent<RectTransform>().Stretch();
  background.AddComponent<UIImage>("menu_background.svg").raycastTarget = false;

  int levels =
      LevelController::instance ? static_cast<int>(LevelController::instance->levels.size()) : 80;
  RectTransform& map = BuildMap(canvas, levels);
  GameObject& managerObject = GameObject::Create("SceneManager");
  Manager& manager = managerObject.AddComponent<Manager>();
  BuildTopBar(canvas, manager);

  auto& selector = managerObject.AddComponent<UILevelSelector>();
  selector.fullStar = kFullStar;
  selector.emptyStar = kEmptyStar;
  GameObject& start = BuildLevelStart(canvas, selector, manager);
  for (int i = 0; i < levels; ++i) {
    UILevel& level = AddLevelButton(map.gameObject(), i);
    selector.levelList.push_back(&level);
    // Shown before the selector fills it in: an unlocked level opens the level-start panel.
    level.gameObject().GetComponent<Button>()->onClick.AddListener(
        [button = Ref<UILevel>(level), panel = Ref<GameObject>(start)] {
          if (button && button->level && !button->level->Locked && panel) panel->SetActive(true);
        });
  }
  start.SetActive(false);
  BuildExtraLives(canvas, manager).SetActive(false);
}

}  // namespace floe
