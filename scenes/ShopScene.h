#pragma once

namespace floe {

// The scene "Shop": the way back and the player's fish and golden fish along the top, the
// three tabs (upgrades, powerups, fish) under the header, and each tab's scrolled list. It
// opens on the tab and place another screen asked for through ShopPlaceLoader.
class ShopScene {
 public:
  static void Build();
};

}  // namespace floe
