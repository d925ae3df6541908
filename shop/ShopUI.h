#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "progress/GameManager.h"
#include "shop/Upgrade.h"

namespace floe {

// The shop's buttons and labels: five upgrades bought with fish at rising prices up to their
// caps, the three consumables sold singly for fish or in packs for golden fish, the tab
// header and the way back. Every purchase goes through the progress store and saves at once.
// Labels and entries are the scene's (owned by the engine, living as long as the shop scene).
class ShopUI : public Component {
 public:
  std::vector<TextLabel*> extraBlockUses;
  std::vector<TextLabel*> bombUses;
  std::vector<TextLabel*> teleportUses;
  std::string upgradesTab;
  std::string powerupsTab;
  std::string fishTab;
  Ref<floe::UIImage> UIImage;
  TextLabel* fish = nullptr;
  TextLabel* Gfish = nullptr;
  // The fish tab's own counts of the same balances, kept equal to `fish` and `Gfish`.
  TextLabel* fishTabFish = nullptr;
  TextLabel* fishTabGfish = nullptr;
  // By position: 0 stands for the score multiplier (never bought here), 1 to 5 for the
  // GameManager::Upgrade of that number.
  std::vector<Ref<Upgrade>> upgrades;

  static constexpr int32_t extraBlockCost = 200;
  static constexpr int32_t extraBlockCost3Pack = 30;
  static constexpr int32_t extraBlockCost8Pack = 60;
  static constexpr int32_t extraBlockCost15Pack = 100;
  static constexpr int32_t extraBlockCost24Pack = 150;
  static constexpr int32_t extraBlockCost35Pack = 190;
  static constexpr int32_t bombCost = 600;
  static constexpr int32_t bombCost3Pack = 80;
  static constexpr int32_t bombCost6Pack = 130;
  static constexpr int32_t bombCost12Pack = 240;
  static constexpr int32_t bombCost18Pack = 330;
  static constexpr int32_t bombCost24Pack = 400;
  static constexpr int32_t teleportCost = 2100;
  static constexpr int32_t teleportCost3Pack = 180;
  static constexpr int32_t teleportCost6Pack = 310;
  static constexpr int32_t teleportCost9Pack = 420;
  static constexpr int32_t teleportCost12Pack = 510;
  static constexpr int32_t teleportCost15Pack = 580;

  // The entries the upgrade handlers need: positions 0 to 5.
  static constexpr std::size_t kUpgradeEntries = 6;

  // One consumable offer: a single item is paid in fish, a pack in golden fish.
  struct Offer {
    GameManager::Consumable consumable;
    int32_t uses;
    int32_t price;
    bool goldenFish;
  };
  // One upgrade handler: its entry, the highest level at which it still sells and its
  // analytics event.
  struct UpgradeHandler {
    std::size_t position;
    int32_t cap;
    const char* event;
  };

  void Start() override;

  void UpgradeTemperature();
  void UpgradeSnowflake();
  void UpgradeFishMagnet();
  void UpgradeFishDouble();
  void UpgradeTimeFreeze();

  void BuyExtraBlock();
  void BuyExtraBlock3();
  void BuyExtraBlock8();
  void BuyExtraBlock15();
  void BuyExtraBlock24();
  void BuyExtraBlock35();
  void BuyBomb();
  void BuyBomb3();
  void BuyBomb6();
  void BuyBomb12();
  void BuyBomb18();
  void BuyBomb24();
  void BuyTeleport();
  void BuyTeleport3();
  void BuyTeleport6();
  void BuyTeleport9();
  void BuyTeleport12();
  void BuyTeleport15();

  // Change only the header picture; the tab buttons show their panel themselves.
  void UpgradesTab();
  void PowerupsTab();
  void FishTab();
  void BackButton();

  // What the shop's scene is missing for the handlers to work (entries or labels), or empty.
  std::string MissingParts() const;

  void BuyUpgrade(const UpgradeHandler& handler);
  void Buy(const Offer& offer);

 private:
  void UpdateShopUI();
  // Every label of a balance, on every tab, from the store.
  void ShowBalances();
  void ShowUses(GameManager::Consumable consumable);
  std::vector<TextLabel*>& UsesLabels(GameManager::Consumable consumable);
  void ShowHeader(const std::string& sprite);
};

}  // namespace floe
