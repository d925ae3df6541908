#include "pickups/ActivePowerupDisplay.h"

#include <algorithm>
#include <cmath>

#include "pickups/IPowerup.h"
#include "pickups/PowerupManager.h"
#include "platform/log/Debug.h"
#include "platform/ui/UIImage.h"
#include "run/InGameEvents.h"

namespace floe {
namespace {
Color White(float alpha) {
  // The alpha as a byte, as the overlay is given it.
  float byte = std::clamp(std::trunc(alpha), 0.0f, 255.0f);
  return Color{1, 1, 1, byte / 255.0f};
}

void Show(const Ref<UIImage>& image, bool shown) {
  if (image) image->SetEnabled(shown);
}
}  // namespace

void ActivePowerupDisplay::Start() {
  InGameEvents::OnPowerupCollected.Subscribe(*this, &ActivePowerupDisplay::ActivatePowerupDisplay);
  subscribed_ = true;
  MakeObjectInvisible();
}

void ActivePowerupDisplay::OnDestroy() {
  if (subscribed_)
    InGameEvents::OnPowerupCollected.Unsubscribe(*this,
                                                 &ActivePowerupDisplay::ActivatePowerupDisplay);
}

void ActivePowerupDisplay::MakeObjectVisible() {
  visible_ = true;
  Show(powerupIcon, true);
  Show(powerupImage, true);
  Show(fillAmount, true);
  Show(timerCircle, true);  // the circle goes with the badge rather than hanging on alone
}

void ActivePowerupDisplay::MakeObjectInvisible() {
  visible_ = false;
  Show(powerupIcon, false);
  Show(powerupImage, false);
  Show(fillAmount, false);
  Show(timerCircle, false);
}

void ActivePowerupDisplay::SetIcon(std::size_t index) {
  if (powerupIcon && index < powerupSprites.size()) powerupIcon->sprite = powerupSprites[index];
}

void ActivePowerupDisplay::SetBadgeColor(Color color) {
  if (powerupImage) powerupImage->color = color;
  if (powerupIcon) powerupIcon->color = color;
}

void ActivePowerupDisplay::ActivatePowerupDisplay(IPowerup& powerup) {
  MakeObjectVisible();
  StopAllCoroutines();
  float time = 0;
  const PowerupManager* manager = powerupManager.get();
  auto timer = [manager](int kind) { return manager ? manager->GetPowerupTimer(kind) : 0.0f; };
  switch (powerup.ID()) {
    case 12:
      Debug::Log("Time freeze");
      time = timer(PowerupManager::timeFreeze);
      if (timeFreezeEffect) timeFreezeEffect->color = White(0);
      SetIcon(2);
      StartCoroutine("PowerupScreenEffectFade",
                     PowerupScreenEffectFade(time, timeFreezeEffect, kOverlayAlpha));
      break;
    case 11:
      time = timer(PowerupManager::fishDoubler);
      SetIcon(1);
      break;
    case 10:
      time = timer(PowerupManager::magnet);
      SetIcon(0);
      break;
    default:
      return;  // the badge stays visible and still
  }
  if (time != 0) {
    StartCoroutine("PowerupTickUpdate", PowerupTickUpdate(time));
    StartCoroutine("PowerupBlinking", PowerupBlinking(time * 0.25f, time * 0.25f * 3));
  }
}

Routine ActivePowerupDisplay::PowerupTickUpdate(float time) {
  for (float i = 0;; i += kTick) {
    if (i > time) {
      MakeObjectInvisible();
      co_return;
    }
    if (timerCircle) timerCircle->fillAmount = i / time;
    co_await WaitForSeconds{kTick};
  }
}

// Colour steps half a second apart, starting with the "on" colour; the last one depends on
// the duration (an even number of steps ends faded).
Routine ActivePowerupDisplay::PowerupBlinking(float time, float delay) {
  co_await WaitForSeconds{delay};
  for (float i = 0; i <= 2 * time; i += 1) {
    SetBadgeColor(std::fmod(i, 2.0f) != 0 ? fadeColor : defaultColor);
    co_await WaitForSeconds{kBlinkStep};
  }
}

// From `alpha` (of 255) down to 0 over `time`, in steps of 0.2 s. A duration of 0 or less
// clears the overlay at once instead of dividing by it.
Routine ActivePowerupDisplay::PowerupScreenEffectFade(float time, Ref<UIImage> image, float alpha) {
  if (image) image->color = White(kOverlayAlpha);
  if (time <= 0) {
    if (image) image->color = White(0);
    co_return;
  }
  for (float i = time;; i -= kTick) {
    if (i < 0) {
      if (image) image->color = White(0);
      co_return;
    }
    if (image) image->color = White(i * alpha / time);
    co_await WaitForSeconds{kTick};
  }
}

}  // namespace floe
