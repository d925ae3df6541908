/*
 * Builds the scrolling contents of three shop tabs: upgrades, powerup packs and fish. Each Build
 * function walks down its list with a running `top`, the distance from the content's top edge,
 * places a card there, adds the card's height and a gap, and returns the total height. Upgrade and
 * pack buttons are wired to ShopUI methods, and the upgrade entries and powerup count labels are
 * stored in the ShopUI's lists. The fish tab's offer buttons are created without a handler and not
 * interactable. Heights are repeated as plain numbers in the Build functions, so a card and its
 * step must change together.
 */
#include "scenes/ShopLists.h"

#include <string>

#include "menus/CountingLabel.h"
#include "platform/ui/RectTransform.h"
#include "progress/GameManager.h"
#include "scenes/MenuWidgets.h"
#include "shop/ShopUI.h"
#include "shop/UpgradeEntryLook.h"

namespace floe::ShopLists {
namespace {
using namespace MenuWidgets;
// Most children are placed from the card's centre, so x runs from -500 to 500 inside a card.
constexpr float kCardWidth = 1000;
constexpr float kGap = 24;
constexpr Color kTile = Color::FromBytes(0x3A, 0x86, 0xB4);

// A card along the list, its top `top` below the content's top.
GameObject& AddCard(GameObject& content, const std::string& name, float top, float height) {
  // The position is the card's centre and y points up: a top of 24 with a height of 250 gives y =
  // -149.
  GameObject& card =
      AddRect(content, name, Anchor::Top, {0, -top - height / 2}, {kCardWidth, height});
  card.AddComponent<UIImage>("card.svg").raycastTarget = false;
  return card;
}

// `position` is the centre of the text box, not where the text begins. The text starts at
// position.x - width / 2, so x = -66 with width 452 starts at -292.
UIText& AddLeftLabel(GameObject& parent, const std::string& name, const std::string& text,
                     Vector2 position, float width, float fontSize, Color color, bool bold) {
  UIText& label = AddLabel(parent, name, text, Anchor::Center, position, {width, fontSize * 1.3f},
                           fontSize, color, bold);
  label.alignment = TextAlign::Left;
  return label;
}

// One upgrade on sale. `number` must equal the entry's position in shop.upgrades, where the unsold
// score multiplier takes position 0, so the first row here is number 1.
struct UpgradeRow {
  const char* id;
  int32_t number;
  const char* name;
  const char* description;
  const char* icon;
  int32_t baseCost;
  int32_t maxLevel;  // the handler's cap plus one
};
// The cheap, long upgrades slow the thaw itself; the powerups' fewer levels cost more each.
constexpr UpgradeRow kUpgradeRows[] = {
    {"Temperature", 1, "Slow thaw", "The sea warms up slower", "thermometer_0.svg", 100, 10},
    {"Snowflake", 2, "Snowflakes", "Snowflakes cool more", "icon_snowflake.svg", 100, 10},
    {"FishMagnet", 3, "Fish magnet", "The magnet lasts longer", "icon_magnet.svg", 200, 5},
    {"FishDouble", 4, "Fish doubler", "Doubled fish last longer", "icon_doubler.svg", 200, 5},
    {"TimeFreeze", 5, "Time freeze", "Time stays frozen longer", "icon_timefreeze.svg", 200, 5},
};

// The first two labels of an entry, in hierarchy order, are its level and its price.
Upgrade& AddUpgradeRow(GameObject& content, ShopUI& shop, const UpgradeRow& row, float top,
                       void (ShopUI::*handler)()) {
  // BuildUpgrades advances by a literal 250 per row; a different height here needs the same change
  // there, or the cards overlap or drift apart.
  constexpr float kHeight = 250;
  GameObject& card = AddCard(content, std::string(row.id) + "Upgrade", top, kHeight);
  auto& entry = card.AddComponent<Upgrade>();
  entry.upgradeNumber = row.number;
  entry.baseCost = row.baseCost;
  entry.upgradeName = row.name;
  entry.maxLevel = row.maxLevel;
  // Labels start a few units right of the icon's column: a letter's ink may lean left of its
  // pen position, and the price keeps clear of its button's rim.
  AddLeftLabel(card, "Level", "Level: 0", {-66, -88}, 452, 34, Colors::kIceCyan, true);
  // Spans x from 185 to 485, clear of the left labels, which end at 160, and inside the card's
  // edge at 500.
  Button& buy = AddButton(card, "BuyButton", "button_wide.svg", Colors::kAmber, Anchor::Center,
                          {335, 0}, {300, 120}, Call(shop, handler));
  UIText& price = AddLabel(buy.gameObject(), "Price", "Upgrade: 0", Anchor::Center, {0, 4},
                           {244, 70}, 32, Colors::kIceWhite, true);
  price.shadowColor = Colors::kShadow;
  // Name and description are created after the button so that the level and the price stay the
  // entry's first two labels.
  AddLeftLabel(card, "Name", row.name, {-66, 70}, 452, 54, Colors::kIceWhite, true);
  AddLeftLabel(card, "Description", row.description, {-66, 18}, 452, 32, Colors::kIceCyan, false);
  AddPicture(card, "Icon", row.icon, Anchor::Center, {-405, 0}, {160, 160});
  auto& look = card.AddComponent<UpgradeEntryLook>();
  look.entry = entry;
  look.buyButton = buy;
  look.lit = Colors::kAmber;
  for (int i = 0; i < row.maxLevel; ++i) {
    // Pips start at the labels' left edge, 44 apart: ten of them run from -292 to 104, still left
    // of the buy button.
    float x = -292 + static_cast<float>(i) * 44;
    look.pips.push_back(&AddPicture(card, "Pip" + std::to_string(i), "circle.svg", Anchor::Center,
                                    {x, -36}, {32, 32}, Colors::kAmber));
  }
  return entry;
}

// One pack tile. `price` and `goldenFish` only decide what the tile shows (amount, currency icon,
// text colour); the purchase itself is the handler's work, so all four values must describe the
// same pack.
struct Pack {
  int32_t uses;
  int32_t price;
  bool goldenFish;
  void (ShopUI::*handler)();
};
// A section needs all six packs, because BuildPowerups creates six tiles without checking. An
// omitted pack would be zero-filled, and its null handler would be called on a tap.
struct Section {
  const char* id;
  const char* name;
  const char* description;
  const char* icon;
  Pack packs[6];
};
// The ids are more than object names: BuildPowerups compares them with "Bomb" and "Teleport" to
// choose the count list and scroll position, and treats any other id as the extra block.
const Section kSections[] = {
    {"ExtraBlock",
     "Extra block",
     "Drop a new block anywhere",
     "icon_extrablock.svg",
     {{1, ShopUI::extraBlockCost, false, &ShopUI::BuyExtraBlock},
      {3, ShopUI::extraBlockCost3Pack, true, &ShopUI::BuyExtraBlock3},
      {8, ShopUI::extraBlockCost8Pack, true, &ShopUI::BuyExtraBlock8},
      {15, ShopUI::extraBlockCost15Pack, true, &ShopUI::BuyExtraBlock15},
      {24, ShopUI::extraBlockCost24Pack, true, &ShopUI::BuyExtraBlock24},
      {35, ShopUI::extraBlockCost35Pack, true, &ShopUI::BuyExtraBlock35}}},
    {"Bomb",
     "Bomb",
     "Blast an obstacle away",
     "icon_bomb.svg",
     {{1, ShopUI::bombCost, false, &ShopUI::BuyBomb},
      {3, ShopUI::bombCost3Pack, true, &ShopUI::BuyBomb3},
      {6, ShopUI::bombCost6Pack, true, &ShopUI::BuyBomb6},
      {12, ShopUI::bombCost12Pack, true, &ShopUI::BuyBomb12},
      {18, ShopUI::bombCost18Pack, true, &ShopUI::BuyBomb18},
      {24, ShopUI::bombCost24Pack, true, &ShopUI::BuyBomb24}}},
    {"Teleport",
     "Teleport",
     "Jump the penguin up the ice",
     "icon_teleport.svg",
     {{1, ShopUI::teleportCost, false, &ShopUI::BuyTeleport},
      {3, ShopUI::teleportCost3Pack, true, &ShopUI::BuyTeleport3},
      {6, ShopUI::teleportCost6Pack, true, &ShopUI::BuyTeleport6},
      {9, ShopUI::teleportCost9Pack, true, &ShopUI::BuyTeleport9},
      {12, ShopUI::teleportCost12Pack, true, &ShopUI::BuyTeleport12},
      {15, ShopUI::teleportCost15Pack, true, &ShopUI::BuyTeleport15}}},
};

// A section's header card: picture, name, what it does and, on the right, a count label.
UIText& AddHeader(GameObject& content, const std::string& id, const std::string& name,
                  const std::string& description, const std::string& icon, float top) {
  // Callers step past the header with a literal 210 plus the gap, so this height has to match
  // theirs.
  GameObject& card = AddCard(content, id + "Header", top, 210);
  AddPicture(card, "Icon", icon, Anchor::Center, {-405, 0}, {150, 150});
  AddLeftLabel(card, "Name", name, {-60, 36}, 520, 58, Colors::kIceWhite, true);
  AddLeftLabel(card, "Description", description, {-60, -36}, 520, 32, Colors::kIceCyan, false);
  UIText& count =
      AddLabel(card, "Count", "x0", Anchor::Center, {350, 0}, {250, 110}, 80, Colors::kGold, true);
  count.shadowColor = Colors::kShadow;
  return count;
}

void AddPackTile(GameObject& content, ShopUI& shop, const Section& section, const Pack& pack,
                 Vector2 centre) {
  // Uses are part of the object's name, as in "BombPack3", so two packs of one section need
  // different counts to keep their names distinct.
  std::string name = std::string(section.id) + "Pack" + std::to_string(pack.uses);
  Button& tile = AddButton(content, name, "button.svg", kTile, Anchor::Top, centre, {300, 300},
                           Call(shop, pack.handler));
  GameObject& object = tile.gameObject();
  AddPicture(object, "Icon", section.icon, Anchor::Center, {0, 72}, {120, 120});
  UIText& uses = AddLabel(object, "Uses", "x" + std::to_string(pack.uses), Anchor::Center, {0, -16},
                          {260, 64}, 54, Colors::kIceWhite, true);
  uses.shadowColor = Colors::kShadow;
  GameObject& price = AddRect(object, "Price", Anchor::Bottom, {0, 62}, {250, 76});
  price.AddComponent<UIImage>("pill.svg").raycastTarget = false;
  AddPicture(price, "Currency", pack.goldenFish ? "icon_gfish.svg" : "icon_fish.svg", Anchor::Left,
             {36, 0}, {70, 70});
  AddLabel(price, "Amount", std::to_string(pack.price), Anchor::Center, {30, 2}, {170, 60}, 44,
           pack.goldenFish ? Colors::kGold : Colors::kIceWhite, true);
}

// An offer card of the fish tab with its (not yet bound) button.
void AddOfferCard(GameObject& content, const std::string& name, const std::string& title,
                  const std::string& detail, const std::string& icon, const std::string& button,
                  const std::string& buttonName, float top) {
  GameObject& card = AddCard(content, name, top, 260);
  AddPicture(card, "Icon", icon, Anchor::Center, {-405, 0}, {160, 160});
  AddLeftLabel(card, "Title", title, {-80, 40}, 460, 50, Colors::kIceWhite, true);
  AddLeftLabel(card, "Detail", detail, {-80, -36}, 460, 36, Colors::kIceCyan, false);
  Button& buy = AddCaptionButton(card, buttonName, button, Colors::kGreen, Anchor::Center, {330, 0},
                                 {300, 130}, 48);
  // No handler was passed above, so the button stays unpressable until something binds and enables
  // it.
  buy.interactable = false;
}
}  // namespace

float BuildUpgrades(GameObject& content, ShopUI& shop) {
  // Position 0 stands for the score multiplier, which the shop never sells: an entry without
  // labels that only computes its price.
  GameObject& unsold = AddRect(content, "ScoreMultiplierUpgrade", Anchor::Top, {0, 0}, {0, 0});
  auto& scoreEntry = unsold.AddComponent<Upgrade>();
  scoreEntry.upgradeName = "Score multiplier";
  // Must be pushed before the rows below: it takes position 0 and so keeps each row's position
  // equal to its number.
  shop.upgrades.push_back(scoreEntry);
  // Paired with kUpgradeRows by index. Both must keep the same order and length, or a button buys
  // the wrong upgrade or the loop reads past the end.
  void (ShopUI::*handlers[])() = {&ShopUI::UpgradeTemperature, &ShopUI::UpgradeSnowflake,
                                  &ShopUI::UpgradeFishMagnet, &ShopUI::UpgradeFishDouble,
                                  &ShopUI::UpgradeTimeFreeze};
  float top = kGap;
  for (std::size_t i = 0; i < std::size(kUpgradeRows); ++i) {
    shop.upgrades.push_back(AddUpgradeRow(content, shop, kUpgradeRows[i], top, handlers[i]));
    top += 250 + kGap;
  }
  // Five rows give 24 + 5 * 274 = 1394, with a gap left below the last card.
  return top;
}

// Each section takes 930 units: 234 for the header and 696 for the tiles. That makes bombY 930,
// teleportY 1860 and the returned height 2814.
float BuildPowerups(GameObject& content, ShopUI& shop, float& bombY, float& teleportY) {
  float top = kGap;
  for (const Section& section : kSections) {
    // One gap above the header, so a list moved to this offset still shows a margin over the card.
    if (std::string(section.id) == "Bomb") bombY = top - kGap;
    if (std::string(section.id) == "Teleport") teleportY = top - kGap;
    UIText& count =
        AddHeader(content, section.id, section.name, section.description, section.icon, top);
    std::string id = section.id;
    auto& list = id == "Bomb"       ? shop.bombUses
                 : id == "Teleport" ? shop.teleportUses
                                    : shop.extraBlockUses;
    list.push_back(&count);
    CountingLabel::Attach(count);
    top += 210 + kGap;
    for (int i = 0; i < 6; ++i) {
      // Three columns and two rows: i % 3 - 1 gives x = -340, 0 or 340, and i / 3 picks the row.
      // In the first section `top` is 258 here, so the rows' centres lie at y = -408 and -732.
      float x = static_cast<float>(i % 3 - 1) * 340;
      float y = -(top + static_cast<float>(i / 3) * (300 + kGap) + 150);
      AddPackTile(content, shop, section, section.packs[i], {x, y});
    }
    // Two rows with their gaps, plus two more gaps, which leave 72 units between the last tiles
    // and the next header.
    top += 2 * (300 + kGap) + 2 * kGap;
  }
  return top;
}

float BuildFish(GameObject& content, float& fishY) {
  float top = kGap;
  // Without a GameManager the tab is still built, and both counts show 0.
  GameManager* store = GameManager::instance;
  UIText& golden = AddHeader(content, "GoldenFish", "Golden fish", "For packs and second tries",
                             "icon_gfish.svg", top);
  // Replaces the header's initial "x0" with the bare balance, read once while the tab is built.
  golden.SetText(std::to_string(store ? store->GFish() : 0));
  top += 210 + kGap;
  AddOfferCard(content, "FreeGoldenFish", "Free golden fish", "Watch an advert: +5",
               "icon_gfish.svg", "WATCH", "FreeGoldenFishButton", top);
  top += 260 + 3 * kGap;
  // The golden fish part ends with three gaps, so the fish header starts at 590 and fishY is 566,
  // one gap above it.
  fishY = top - kGap;
  UIText& fish =
      AddHeader(content, "Fish", "Fish", "Trade golden fish for fish", "icon_fish.svg", top);
  fish.SetText(std::to_string(store ? store->Fish() : 0));
  top += 210 + kGap;
  AddOfferCard(content, "RegularExchange", "1200 fish", "for 40 golden fish", "icon_fish.svg",
               "BUY", "RegularExchangeButton", top);
  top += 260 + kGap;
  AddOfferCard(content, "MassiveExchange", "9000 fish", "for 250 golden fish", "icon_fish.svg",
               "BUY", "MassiveExchangeButton", top);
  return top + 260 + kGap;
}

}  // namespace floe::ShopLists
