#include "scenes/ConsumableBar.h"

#include "board/Layers.h"
#include "pickups/Bomb.h"
#include "pickups/ConsumableObjects.h"
#include "pickups/ExtraBlock.h"
#include "pickups/Teleport.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "scenes/UIFactory.h"

namespace floe::ConsumableBar {
namespace {
using namespace UIFactory;
// Small enough to leave the penguin's row (2 units above the view's bottom) in sight.
constexpr float kButton = 160;
constexpr float kGap = 40;
constexpr float kBottom = 24 + kButton / 2;

// A round button with the consumable's icon and its stock in a pill at the lower right.
template <class C>
C& Slot(GameObject& bar, const char* name, const char* icon, float x) {
  GameObject& slot = Control(name, bar, Anchor::Bottom, {x, kBottom}, {kButton, kButton});
  slot.AddComponent<UIImage>("consumable_button.svg");  // the graphic a press lands on
  Image(std::string(name) + "Icon", slot, icon, Anchor::Center, {0, 6}, {100, 100});
  GameObject& pill = Image(std::string(name) + "Pill", slot, "pill.svg", Anchor::BottomRight,
                           {-24, 22}, {88, 48}, kAbyss)
                         .gameObject();
  // The stock sits in its pill, which is its frame.
  auto& count =
      Label(std::string(name) + "Count", pill, "x0", 34, Anchor::Center, {0, 0}, {72, 40});
  auto& consumable = slot.AddComponent<C>();
  consumable.countText = count;
  return consumable;
}
}  // namespace

Built Create(GameObject& canvas) {
  Built built;
  GameObject& bar = Control("ConsumableBar", canvas, Anchor::Bottom, {0, 0}, {0, 0});
  built.bar = &bar;
  float step = kButton + kGap;
  auto& extra = Slot<ExtraBlock>(bar, "ExtraBlockButton", "icon_extrablock.svg", -step);
  extra.markerTemplate = ConsumableObjects::CreateExtraBlockMarker;
  auto& bomb = Slot<Bomb>(bar, "BombButton", "icon_bomb.svg", 0);
  bomb.markerTemplate = ConsumableObjects::CreateBombMarker;
  bomb.layer = LayerBit(Layers::kHazard) | LayerBit(Layers::kIce);
  auto& teleport = Slot<Teleport>(bar, "TeleportButton", "icon_teleport.svg", step);
  teleport.markerTemplate = ConsumableObjects::CreateTeleportMarker;
  teleport.layer = LayerBit(Layers::kIce);
  teleport.teleportClip = AudioClip::Load("teleport");
  built.extraBlock = &extra;
  built.bomb = &bomb;
  built.teleport = &teleport;
  return built;
}

}  // namespace floe::ConsumableBar
