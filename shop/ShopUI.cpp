#include "shop/ShopUI.h"

#include <limits>

#include "platform/log/Analytics.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UIText.h"

namespace floe {
namespace {
// Positions in `upgrades`, caps and events of the five upgrade handlers.
constexpr ShopUI::UpgradeHandler kTemperature{1, 9, "UpgradeTemperature level "};
constexpr ShopUI::UpgradeHandler kSnowflake{2, 9, "UpgradeSnowflake level "};
constexpr ShopUI::UpgradeHandler kFishMagnet{3, 4, "UpgradeFishMagnet level "};
constexpr ShopUI::UpgradeHandler kFishDouble{4, 4, "UpgradeFishDouble level "};
constexpr ShopUI::UpgradeHandler kTimeFreeze{5, 4, "UpgradeTimeFreeze level "};

using C = GameManager::Consumable;

// Whether `object` and its parents up to `root` are active: the labels an entry shows now,
// whether or not the panel around the entry is open.
bool ActiveWithin(const GameObject& object, const GameObject& root) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (!o->activeSelf()) return false;
    if (o == &root) return true;
  }
  return true;
}

std::vector<UIText*> ShownLabels(const GameObject& entry) {
  std::vector<UIText*> shown;
  for (UIText* label : entry.GetComponentsInChildren<UIText>(true))
    if (label->enabled() && ActiveWithin(label->gameObject(), entry)) shown.push_back(label);
  return shown;
}

void SetLabel(TextLabel* label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

void ShopUI::Start() {
  UpdateShopUI();  // the entries' labels and every balance
  GameManager* store = GameManager::instance;
  if (!store) return;
  for (C consumable : {C::extrablock, C::bomb, C::teleport}) ShowUses(consumable);
}

void ShopUI::UpgradeTemperature() {
  BuyUpgrade(kTemperature);
}
void ShopUI::UpgradeSnowflake() {
  BuyUpgrade(kSnowflake);
}
void ShopUI::UpgradeFishMagnet() {
  BuyUpgrade(kFishMagnet);
}
void ShopUI::UpgradeFishDouble() {
  BuyUpgrade(kFishDouble);
}
void ShopUI::UpgradeTimeFreeze() {
  BuyUpgrade(kTimeFreeze);
}

void ShopUI::BuyExtraBlock() {
  Buy({C::extrablock, 1, extraBlockCost, false});
}
void ShopUI::BuyExtraBlock3() {
  Buy({C::extrablock, 3, extraBlockCost3Pack, true});
}
void ShopUI::BuyExtraBlock8() {
  Buy({C::extrablock, 8, extraBlockCost8Pack, true});
}
void ShopUI::BuyExtraBlock15() {
  Buy({C::extrablock, 15, extraBlockCost15Pack, true});
}
void ShopUI::BuyExtraBlock24() {
  Buy({C::extrablock, 24, extraBlockCost24Pack, true});
}
void ShopUI::BuyExtraBlock35() {
  Buy({C::extrablock, 35, extraBlockCost35Pack, true});
}
void ShopUI::BuyBomb() {
  Buy({C::bomb, 1, bombCost, false});
}
void ShopUI::BuyBomb3() {
  Buy({C::bomb, 3, bombCost3Pack, true});
}
void ShopUI::BuyBomb6() {
  Buy({C::bomb, 6, bombCost6Pack, true});
}
void ShopUI::BuyBomb12() {
  Buy({C::bomb, 12, bombCost12Pack, true});
}
void ShopUI::BuyBomb18() {
  Buy({C::bomb, 18, bombCost18Pack, true});
}
void ShopUI::BuyBomb24() {
  Buy({C::bomb, 24, bombCost24Pack, true});
}
void ShopUI::BuyTeleport() {
  Buy({C::teleport, 1, teleportCost, false});
}
void ShopUI::BuyTeleport3() {
  Buy({C::teleport, 3, teleportCost3Pack, true});
}
void ShopUI::BuyTeleport6() {
  Buy({C::teleport, 6, teleportCost6Pack, true});
}
void ShopUI::BuyTeleport9() {
  Buy({C::teleport, 9, teleportCost9Pack, true});
}
void ShopUI::BuyTeleport12() {
  Buy({C::teleport, 12, teleportCost12Pack, true});
}
void ShopUI::BuyTeleport15() {
  Buy({C::teleport, 15, teleportCost15Pack, true});
}

void ShopUI::UpgradesTab() {
  ShowHeader(upgradesTab);
}
void ShopUI::PowerupsTab() {
  ShowHeader(powerupsTab);
}
void ShopUI::FishTab() {
  ShowHeader(fishTab);
}

void ShopUI::ShowHeader(const std::string& sprite) {
  if (auto* header = UIImage.get()) header->sprite = sprite;
}

void ShopUI::BackButton() {
  SceneManager::LoadScene("MainScreen");
}

void ShopUI::BuyUpgrade(const UpgradeHandler& handler) {
  if (handler.position >= upgrades.size() || !upgrades[handler.position]) {
    Debug::LogError("The shop has no upgrade entry " + std::to_string(handler.position));
    return;
  }
  floe::Upgrade& entry = *upgrades[handler.position];
  if (entry.level > handler.cap) return;
  if (GameManager* store = GameManager::instance) entry.LevelUpgrade(store->Fish());
  UpdateShopUI();
  Analytics::CustomEvent(handler.event + std::to_string(entry.level));
}

void ShopUI::Buy(const Offer& offer) {
  GameManager* store = GameManager::instance;
  if (!store) return;
  auto balance = [&] { return offer.goldenFish ? store->GFish() : store->Fish(); };
  int32_t before = balance();
  if (before < offer.price) return;
  // A stock that could not hold the pack is not sold: nothing is taken.
  int32_t uses = store->GetPowerupUses(offer.consumable);
  if (uses > std::numeric_limits<int32_t>::max() - offer.uses) return;
  if (offer.goldenFish)
    store->RemoveGFish(offer.price);
  else
    store->RemoveFish(offer.price);
  // The item is given only once the price has really been taken.
  if (balance() != before - offer.price) return;
  store->AddPowerupUses(offer.consumable, offer.uses);
  ShowBalances();
  ShowUses(offer.consumable);
  store->SaveProgress();
}

void ShopUI::UpdateShopUI() {
  for (const Ref<floe::Upgrade>& ref : upgrades) {
    floe::Upgrade* entry = ref.get();
    if (!entry) continue;
    std::vector<UIText*> labels = ShownLabels(entry->gameObject());
    if (labels.size() >= 1) labels[0]->SetText("Level: " + std::to_string(entry->level));
    if (labels.size() >= 2)
      labels[1]->SetText(entry->level == entry->maxLevel
                             ? std::string("Upgrade: Max")
                             : "Upgrade: " + std::to_string(entry->cost));
  }
  ShowBalances();
  if (GameManager* store = GameManager::instance) store->SaveProgress();
}

void ShopUI::ShowBalances() {
  GameManager* store = GameManager::instance;
  if (!store) return;
  for (TextLabel* label : {fish, fishTabFish}) SetLabel(label, std::to_string(store->Fish()));
  for (TextLabel* label : {Gfish, fishTabGfish}) SetLabel(label, std::to_string(store->GFish()));
}

std::vector<TextLabel*>& ShopUI::UsesLabels(GameManager::Consumable consumable) {
  if (consumable == C::bomb) return bombUses;
  if (consumable == C::teleport) return teleportUses;
  return extraBlockUses;
}

void ShopUI::ShowUses(GameManager::Consumable consumable) {
  GameManager* store = GameManager::instance;
  if (!store) return;
  // The shop shows the whole count, with no upper limit.
  std::string text = "x" + std::to_string(store->GetPowerupUses(consumable));
  for (TextLabel* label : UsesLabels(consumable)) SetLabel(label, text);
}

std::string ShopUI::MissingParts() const {
  if (upgrades.size() < kUpgradeEntries)
    return "the shop lists " + std::to_string(upgrades.size()) + " upgrade entries, needs " +
           std::to_string(kUpgradeEntries);
  for (std::size_t i = 1; i < kUpgradeEntries; ++i) {
    if (!upgrades[i]) return "upgrade entry " + std::to_string(i) + " is missing";
    if (ShownLabels(upgrades[i]->gameObject()).size() < 2)
      return "upgrade entry " + std::to_string(i) + " has fewer than two labels";
  }
  if (!fish || !Gfish) return "the shop has no fish or golden fish counter";
  if (extraBlockUses.empty() || bombUses.empty() || teleportUses.empty())
    return "a consumable has no count label";
  return {};
}

}  // namespace floe
