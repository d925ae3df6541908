#include "scenes/PowerupBadge.h"

#include "pickups/ActivePowerupDisplay.h"
#include "pickups/PowerupManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "scenes/UIFactory.h"

namespace floe::PowerupBadge {
namespace {
using namespace UIFactory;
constexpr float kBadge = 170;
// The badge's gap below the band, and from the right edge (clear of the pause button).
constexpr float kBelowBand = 40, kFromRight = 40;
}  // namespace

GameObject& Create(GameObject& canvas, PowerupManager* manager, float topBand) {
  const Vector2 badgeAt{-kFromRight - kBadge / 2, -topBand - kBelowBand - kBadge / 2};
  // The frost lies under every control, so the counters stay readable through it.
  GameObject& frost = Control("TimeFreezeEffect", canvas, Anchor::Center, {0, 0}, {0, 0});
  frost.GetComponent<RectTransform>()->Stretch();
  auto& overlay = frost.AddComponent<UIImage>("timefreeze_overlay.svg", Color{1, 1, 1, 0});
  overlay.raycastTarget = false;

  GameObject& badge = Control("PowerupBadge", canvas, Anchor::TopRight, badgeAt, {kBadge, kBadge});
  auto& back = badge.AddComponent<UIImage>("powerup_badge.svg");
  back.raycastTarget = false;
  auto& ring = Image("TimerRing", badge, "timer_ring.svg", Anchor::Center, {0, 0}, {150, 150},
                     Color::FromBytes(0x0B, 0x2A, 0x4A, 200));
  auto& timer =
      Image("TimerCircle", badge, "timer_ring.svg", Anchor::Center, {0, 0}, {150, 150}, kAmber);
  timer.fillMethod = UIImage::FillMethod::Radial360;
  timer.fillAmount = 0;
  auto& icon = Image("PowerupIcon", badge, "icon_magnet.svg", Anchor::Center, {0, 0}, {96, 96});

  auto& display = badge.AddComponent<ActivePowerupDisplay>();
  display.powerupManager = manager;
  display.powerupImage = back;
  display.powerupIcon = icon;
  display.fillAmount = ring;
  display.timerCircle = timer;
  display.powerupSprites = {"icon_magnet.svg", "icon_doubler.svg", "icon_timefreeze.svg"};
  display.timeFreezeEffect = overlay;
  return badge;
}

}  // namespace floe::PowerupBadge
