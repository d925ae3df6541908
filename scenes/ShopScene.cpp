#include "scenes/ShopScene.h"

#include <algorithm>

#include "menus/CountingLabel.h"
#include "menus/SoundManager.h"
#include "platform/log/Debug.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/MenuWidgets.h"
#include "scenes/ShopLists.h"
#include "shop/FishExchangeHandler.h"
#include "shop/ShopPlaceLoader.h"
#include "shop/ShopUI.h"

namespace floe {
namespace {
using namespace MenuWidgets;
constexpr float kListTop = 470;  // below the header and the tabs
constexpr float kListBottom = 30;

struct Tab {
  const char* name;
  const char* caption;
  void (ShopUI::*header)();
};
const Tab kTabs[] = {{"Upgrades", "Upgrades", &ShopUI::UpgradesTab},
                     {"Powerups", "Powerups", &ShopUI::PowerupsTab},
                     {"Fish", "Fish", &ShopUI::FishTab}};

void BuildTopBar(GameObject& canvas, ShopUI& shop) {
  GameObject& bar = AddRect(canvas, "TopBar", Anchor::Top, {0, -100}, {1080, 140});
  AddGlyphButton(bar, "BackButton", "icon_back.svg", Colors::kButtonBlue, Anchor::Left, {95, 0},
                 120, [ref = Ref<ShopUI>(shop)] {
                   if (ref) ref->BackButton();
                 });
  UIText& title = AddLabel(bar, "Title", "SHOP", Anchor::Left, {300, 0}, {300, 120}, 80,
                           Colors::kIceWhite, true);
  title.shadowColor = Colors::kAbyss;
  UIText& fish =
      AddCurrencyPill(bar, "Fish", "icon_fish.svg", Anchor::Right, {-470, 0}, {300, 104});
  UIText& goldenFish =
      AddCurrencyPill(bar, "GoldenFish", "icon_gfish.svg", Anchor::Right, {-145, 0}, {270, 104});
  CountingLabel::Attach(fish);
  CountingLabel::Attach(goldenFish);
  shop.fish = &fish;
  shop.Gfish = &goldenFish;
}

// A scrolled list filling the screen below the tabs; returns its content.
RectTransform& AddList(GameObject& panel, const std::string& name) {
  GameObject& view = GameObject::Create(name + "View", &panel);
  auto& rect = view.AddComponent<RectTransform>();
  rect.Stretch();
  rect.sizeDelta = {-40, -(kListTop + kListBottom)};
  rect.anchoredPosition = {0, (kListBottom - kListTop) / 2};
  auto& scroll = view.AddComponent<ScrollRect>();
  // The empty parts of the view take the drag too.
  view.AddComponent<UIImage>("", Color{0, 0, 0, 0});
  GameObject& content = GameObject::Create(name + "Content", &view);
  auto& contentRect =
      content.AddComponent<RectTransform>(Anchor::Top, Vector2{0, 0}, Vector2{1000, 100});
  contentRect.pivot = Anchor::Top;
  scroll.content = contentRect;
  return contentRect;
}

// The fish tab's offers, bound to the exchange: the tab's two counts are its labels, and the
// top bar's counters follow them (as the tab's counts follow the shop's purchases).
void BindFishExchange(GameObject& fishContent, ShopUI& shop, GameObject& owner) {
  auto& exchange = owner.AddComponent<FishExchangeHandler>();
  auto label = [&fishContent](const char* path) -> TextLabel* {
    GameObject* header = fishContent.FindChild(path);
    GameObject* count = header ? header->FindChild("Count") : nullptr;
    return count ? count->GetComponent<UIText>() : nullptr;
  };
  exchange.gFishText = label("GoldenFishHeader");
  exchange.fishText = label("FishHeader");
  exchange.shopGfishText = shop.Gfish;
  exchange.shopFishText = shop.fish;
  // And the shop's purchases keep the tab's counts current.
  shop.fishTabGfish = exchange.gFishText;
  shop.fishTabFish = exchange.fishText;
  struct Offer {
    const char* card;
    const char* button;
    void (FishExchangeHandler::*handler)();
  };
  const Offer offers[] = {
      {"FreeGoldenFish", "FreeGoldenFishButton", &FishExchangeHandler::WatchAdForFreeFish},
      {"RegularExchange", "RegularExchangeButton",
       &FishExchangeHandler::RegularFishExchangePurchase},
      {"MassiveExchange", "MassiveExchangeButton",
       &FishExchangeHandler::MassiveFishExchangePurchase}};
  for (const Offer& offer : offers) {
    GameObject* card = fishContent.FindChild(offer.card);
    GameObject* object = card ? card->FindChild(offer.button) : nullptr;
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) {
      Debug::LogError(std::string("The fish tab has no ") + offer.button);
      continue;
    }
    button->onClick.AddListener([ref = Ref<FishExchangeHandler>(exchange), h = offer.handler] {
      if (FishExchangeHandler* e = ref.get()) (e->*h)();
    });
    button->interactable = true;
  }
}

// The list's height: enough for the row at `scrollY` to reach the top of the view.
void SizeContent(RectTransform& content, float used, float scrollY) {
  float view = Canvas::kReferenceHeight - kListTop - kListBottom;
  content.sizeDelta = {1000, std::max(used, scrollY + view)};
}
}  // namespace

void ShopScene::Build() {
  Time::SetTimeScale(1);
  SoundManager::CreateObject();
  GameObject& canvas = GameObject::Create("Shop");
  canvas.AddComponent<Canvas>();
  GameObject& background = GameObject::Create("Background", &canvas);
  background.AddComponent<RectTransform>().Stretch();
  background.AddComponent<UIImage>("shop_background.svg").raycastTarget = false;

  // The shop's labels start before the opening place hides two of the tabs.
  GameObject& manager = GameObject::Create("ShopUI");
  ShopUI& shop = manager.AddComponent<ShopUI>();
  shop.upgradesTab = "shop_tab_upgrades.svg";
  shop.powerupsTab = "shop_tab_powerups.svg";
  shop.fishTab = "shop_tab_fish.svg";
  BuildTopBar(canvas, shop);

  GameObject& header = AddRect(canvas, "TabHeader", Anchor::Top, {0, -320}, {1020, 150});
  shop.UIImage = &header.AddComponent<UIImage>(shop.upgradesTab);
  GameObject* panels[3];
  for (int i = 0; i < 3; ++i) {
    panels[i] = &GameObject::Create(std::string(kTabs[i].name) + "Tab", &canvas);
    panels[i]->AddComponent<RectTransform>().Stretch();
  }
  float bombY = 0, teleportY = 0, fishY = 0;
  RectTransform& upgrades = AddList(*panels[0], "Upgrades");
  SizeContent(upgrades, ShopLists::BuildUpgrades(upgrades.gameObject(), shop), 0);
  RectTransform& powerups = AddList(*panels[1], "Powerups");
  float used = ShopLists::BuildPowerups(powerups.gameObject(), shop, bombY, teleportY);
  SizeContent(powerups, used, teleportY);
  RectTransform& fish = AddList(*panels[2], "Fish");
  SizeContent(fish, ShopLists::BuildFish(fish.gameObject(), fishY), fishY);
  BindFishExchange(fish.gameObject(), shop, manager);

  // The tab buttons show their own panel and hide the other two; the shop changes the header.
  std::vector<Ref<GameObject>> panelRefs(panels, panels + 3);
  for (int i = 0; i < 3; ++i) {
    float x = static_cast<float>(i - 1) * 340;
    Button& button =
        AddCaptionButton(header, std::string(kTabs[i].name) + "TabButton", kTabs[i].caption,
                         Color{1, 1, 1, 0}, Anchor::Center, {x, 4}, {330, 130}, 48);
    button.onClick.AddListener([panelRefs, i, ref = Ref<ShopUI>(shop), tab = kTabs[i].header] {
      for (int j = 0; j < 3; ++j)
        if (GameObject* panel = panelRefs[static_cast<std::size_t>(j)].get())
          panel->SetActive(j == i);
      if (ShopUI* s = ref.get()) (s->*tab)();
    });
  }
  for (int i = 1; i < 3; ++i) panels[i]->SetActive(false);
  std::string missing = shop.MissingParts();
  if (!missing.empty()) Debug::LogError("The shop scene is incomplete: " + missing);

  auto& loader = manager.AddComponent<ShopPlaceLoader>();
  loader.shopUI = shop;
  loader.upgradesTabPanel = panels[0];
  loader.powerupsTabPanel = panels[1];
  loader.fishTabPanel = panels[2];
  loader.powerupsGrid = powerups;
  loader.fishGrid = fish;
  loader.bombYValue = static_cast<int32_t>(bombY);
  loader.teleportYValue = static_cast<int32_t>(teleportY);
  loader.fishYValue = static_cast<int32_t>(fishY);
}

}  // namespace floe
