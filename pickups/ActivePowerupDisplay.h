#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

namespace floe {

class IPowerup;
class PowerupManager;
class UIImage;

// The badge of the powerup picked up last: its icon, a timer circle that fills over the
// powerup's duration and, for the last quarter, a blinking of icon and badge. A time freeze
// also fades a translucent overlay over the screen. A new pickup replaces what was shown.
class ActivePowerupDisplay : public Component {
 public:
  Ref<PowerupManager> powerupManager;  // the character's
  Ref<UIImage> powerupImage;           // the badge's background
  Ref<UIImage> powerupIcon;
  Ref<UIImage> fillAmount;   // the ring behind the timer, shown and hidden with the badge
  Ref<UIImage> timerCircle;  // radial fill, 0 to 1 over the duration
  std::vector<std::string> powerupSprites;  // magnet, fish doubler, time freeze
  Ref<UIImage> timeFreezeEffect;            // the full-screen overlay
  Color defaultColor = Color::FromBytes(255, 255, 255, 200);
  Color fadeColor = Color::FromBytes(255, 255, 255, 125);
  static constexpr float kTick = 0.2f;
  static constexpr float kBlinkStep = 0.5f;
  static constexpr float kOverlayAlpha = 150;

  void Start() override;
  void OnDestroy() override;

  void ActivatePowerupDisplay(IPowerup& powerup);
  void MakeObjectVisible();
  void MakeObjectInvisible();
  bool visible() const { return visible_; }

  Routine PowerupTickUpdate(float time);
  Routine PowerupBlinking(float time, float delay);
  Routine PowerupScreenEffectFade(float time, Ref<UIImage> image, float alpha);

 private:
  void SetIcon(std::size_t index);
  void SetBadgeColor(Color color);
  bool subscribed_ = false;
  bool visible_ = false;
};

}  // namespace floe
