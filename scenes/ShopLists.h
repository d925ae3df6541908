#pragma once
#include "platform/scene/GameObject.h"

namespace floe {

class ShopUI;

// The contents of the shop's three scrolled lists. Each builder fills `content` (anchored at
// the top of its view) from the top down, binds the buttons to `shop` and returns the height
// it used, in canvas units.
namespace ShopLists {

// The five upgrades (and the unsold score-multiplier entry at position 0 of the shop's list).
float BuildUpgrades(GameObject& content, ShopUI& shop);
// Extra blocks, bombs and teleports, one section each: a single item for fish and five packs
// for golden fish. `bombY` and `teleportY` get the scroll positions of their sections.
float BuildPowerups(GameObject& content, ShopUI& shop, float& bombY, float& teleportY);
// Free golden fish and the two fish exchanges; `fishY` gets the scroll position of the fish
// section. Their buttons start greyed; the shop scene binds them to the fish exchange by name
// ("FreeGoldenFishButton", "RegularExchangeButton", "MassiveExchangeButton").
float BuildFish(GameObject& content, float& fishY);

}  // namespace ShopLists
}  // namespace floe
