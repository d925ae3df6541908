#include "scenes/CampaignScene.h"

#include <algorithm>
#include <cmath>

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
constexpr float kHeader = 340;  // the opaque band of the counters and switches
constexpr float kStep = 200;    // the climb from one level to the next
constexpr float kSwing = 300;   // how far the path winds to either side
constexpr float kEnds = 260;    // room below level 1 and above the last level
constexpr float kButtonSize = 170;
constexpr int kLevelsPerScene = 20;
constexpr float kTile = 1000;  // the height of a scenery picture
constexpr const char* kFullStar = "icon_star.svg";
constexpr const char* kEmptyStar = "icon_star_empty.svg";
// The level start panel's one line on what a level asks.
constexpr const char* kGoalLine = "Reach the flag. Collect the stars on the way.";
constexpr const char* kScenery[] = {"map_open_sea.svg", "map_pack_ice.svg", "map_icebergs.svg",
                                    "map_aurora.svg"};
constexpr Color kLit = Colors::kAmber;
constexpr Color kOpen = Colors::kButtonBlue;
constexpr Color kDimmed = Color::FromBytes(0x5B, 0x6B, 0x80, 200);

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
  constexpr float kPlus = 104;  // a finger's width on every screen, a tablet's letterboxed one too
  UIText& count = AddCurrencyPill(parent, name, icon, anchor, at, {width, 104}, kPlus * 0.7f);
  AddGlyphButton(parent, name + "Plus", "icon_plus.svg", Colors::kGreen, anchor,
                 {at.x + width / 2 - kPlus * 0.35f, at.y}, kPlus, Call(manager, shop));
  return count;
}

// The row under the top bar: the shop, the leaderboard and more options on the left, the
// sound switches on the right, as on the main screen.
void BuildLinks(GameObject& canvas, Manager& manager) {
  constexpr float kRowY = -248, kSize = 110;  // clear of the map below; a fingertip on a tablet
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
  // Opaque, so the map scrolling under it never shows through the counters.
  GameObject& header = AddRect(canvas, "Header", Anchor::Top, {0, -kHeader / 2}, {0, kHeader});
  header.GetComponent<RectTransform>()->SetAnchors(Anchor::TopLeft, Anchor::TopRight);
  header.AddComponent<UIImage>("", Colors::kAbyss);
  AddPicture(header, "HeaderEdge", "", Anchor::Bottom, {0, 3}, {0, 6}, Colors::kSea)
      .gameObject()
      .GetComponent<RectTransform>()
      ->SetAnchors(Anchor::BottomLeft, Anchor::BottomRight);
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

// The level's place on the path, from the bottom of the map: level 1 lowest, each next one a
// step higher, winding from side to side (a full swing every eight levels).
Vector2 LevelAt(int index) {
  float turn = static_cast<float>(index) * Mathf::kPi / 4;
  return {std::round(kSwing * std::sin(turn)), kEnds + kStep * static_cast<float>(index)};
}

const Level* LevelOf(int index) {
  if (!LevelController::instance) return nullptr;
  const LevelList& levels = LevelController::instance->levels;
  return index < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(index)].get()
                                                 : nullptr;
}

bool IsLocked(int index) {
  const Level* level = LevelOf(index);
  return !level || level->Locked;
}

// The index of the level to play next: the last unlocked one.
int CurrentLevelIndex(int levels) {
  int current = 0;
  for (int i = 0; i < levels; ++i)
    if (!IsLocked(i)) current = i;
  return current;
}

UILevel& AddLevelButton(GameObject& content, int index) {
  const Level* shown = LevelOf(index);
  Color look = IsLocked(index) ? kDimmed : shown && shown->Completed ? kLit : kOpen;
  Button& button = AddButton(content, "Level" + std::to_string(index + 1), "circle.svg", look,
                             Anchor::Bottom, LevelAt(index), {kButtonSize, kButtonSize});
  GameObject& self = button.gameObject();
  auto& level = self.AddComponent<UILevel>();
  GameObject& number = AddRect(self, "Number", Anchor::Center, {0, 16}, {130, 90});
  level.levelIDText = &AddLabel(number, "ID", std::to_string(index + 1), Anchor::Center, {0, 0},
                                {120, 80}, 64, Colors::kIceWhite, true);
  level.levelIDText->shadowColor = Colors::kShadow;
  level.levelNumber = &number;
  level.lockImage =
      &AddPicture(self, "Lock", "icon_lock.svg", Anchor::Center, {0, 14}, {80, 80}).gameObject();
  GameObject& stars = AddRect(self, "Stars", Anchor::Bottom, {0, 30}, {150, 50});
  for (int s = 0; s < 3; ++s)
    AddPicture(stars, "Star" + std::to_string(s), kEmptyStar, Anchor::Center,
               {static_cast<float>(s - 1) * 46, s == 1 ? 6.0f : 0.0f}, {44, 44});
  level.fullStar = kFullStar;
  level.emptyStar = kEmptyStar;
  return level;
}

// The scenery behind the path: each twenty levels their own, from the open sea at the bottom
// through the pack ice and the icebergs to the aurora at the top, each picture repeated
// upwards at its own shape.
void AddScenery(GameObject& content, int levels, float height) {
  int scenes = (levels + kLevelsPerScene - 1) / kLevelsPerScene;
  for (int s = 0; s < scenes; ++s) {
    float from = s == 0 ? 0 : kEnds + kStep * (static_cast<float>(s * kLevelsPerScene) - 0.5f);
    float to = s == scenes - 1
                   ? height
                   : kEnds + kStep * (static_cast<float>((s + 1) * kLevelsPerScene) - 0.5f);
    const char* picture = kScenery[std::min(s, 3)];
    // Whole pictures: the part of one past its scene lies under the next scene's pictures (drawn
    // later) or above the map's top, where the view never scrolls.
    for (float y = from; y < to; y += kTile)
      AddPicture(content, "Scenery" + std::to_string(s), picture, Anchor::Bottom,
                 {0, y + kTile / 2}, {Canvas::kReferenceWidth, kTile + 2});  // no seam
  }
}

// A stepping stone between each level and the next, bright where the way is open.
void AddPath(GameObject& content, int levels) {
  for (int i = 0; i + 1 < levels; ++i) {
    Vector2 a = LevelAt(i), b = LevelAt(i + 1);
    Color look = IsLocked(i + 1) ? Color{1, 1, 1, 0.3f} : Color{1, 1, 1, 0.9f};
    AddPicture(content, "Path" + std::to_string(i + 1), "map_path_dot.svg", Anchor::Bottom,
               {(a.x + b.x) / 2, (a.y + b.y) / 2}, {44, 44}, look);
  }
}

// The character waits beside the level to play next, on the side towards the middle.
void AddMarker(GameObject& content, int index) {
  Vector2 at = LevelAt(index);
  AddPicture(content, "NextLevelRing", "timer_ring.svg", Anchor::Bottom, at,
             {kButtonSize + 44, kButtonSize + 44}, Colors::kGold);
  float side = at.x > 0 ? -1.0f : 1.0f;
  AddPicture(content, "NextLevelMarker", "penguin_idle.svg", Anchor::Bottom,
             {at.x + side * 165, at.y + 10}, {130, 130});
}

RectTransform& BuildMap(GameObject& canvas, int levels) {
  GameObject& view = GameObject::Create("MapView", &canvas);
  auto& rect = view.AddComponent<RectTransform>();
  rect.Stretch();
  rect.sizeDelta = {0, -kHeader};
  rect.anchoredPosition = {0, -kHeader / 2};
  auto& scroll = view.AddComponent<ScrollRect>();
  view.AddComponent<UIImage>("", Colors::kAbyss);
  GameObject& content = GameObject::Create("MapContent", &view);
  float height = 2 * kEnds + kStep * static_cast<float>(std::max(0, levels - 1));
  auto& contentRect = content.AddComponent<RectTransform>(Anchor::Top, Vector2{0, 0},
                                                          Vector2{Canvas::kReferenceWidth, height});
  contentRect.pivot = Anchor::Top;
  scroll.content = contentRect;
  AddScenery(content, levels, height);
  AddPath(content, levels);
  int current = CurrentLevelIndex(levels);
  AddMarker(content, current);
  // Opens with the level to play next a little below the middle of the view.
  Canvas* root = canvas.GetComponent<Canvas>();
  float viewHeight = (root ? root->size().y : Canvas::kReferenceHeight) - kHeader;
  contentRect.anchoredPosition = {0, height - LevelAt(current).y - viewHeight * 0.55f};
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
