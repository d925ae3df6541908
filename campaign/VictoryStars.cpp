/*
 * Plays the victory stars as a timeline driven by one age counter. The first LateUpdate counts the
 * earned stars and hides them; each frame then lights the stars whose moment has come and works
 * out every lit star's size from its own age. Light does the one-time work, while Pop is repeated
 * each frame.
 */
#include "campaign/VictoryStars.h"

#include <algorithm>
#include <cmath>

#include "menus/SoundSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Time.h"
#include "run/MotionSetting.h"

namespace floe {

void VictoryStars::Begin() {
  begun_ = true;
  earned_ = 0;
  // Only the unbroken run of full stars from the left counts: full, full, empty gives 2, while
  // full, empty, full gives 1.
  while (earned_ < static_cast<int>(stars.size()) && stars[earned_] &&
         stars[earned_]->sprite == fullStar)
    ++earned_;
  for (std::size_t i = 0; i < covers.size(); ++i)
    if (covers[i]) covers[i]->gameObject().SetActive(static_cast<int>(i) < earned_);
  // An earned star is drawn at no size until its turn (its picture is already the full star).
  for (int i = 0; i < earned_; ++i)
    if (stars[static_cast<std::size_t>(i)])
      stars[static_cast<std::size_t>(i)]->transform().SetLocalScale({0, 0});
  for (auto& spark : sparks)
    if (spark) spark->gameObject().SetActive(false);
  if (!MotionSetting::Reduced() || earned_ == 0) return;
  for (int i = 0; i < earned_; ++i) {
    // Giving the note only to the last earned star keeps several from starting together.
    // Afterwards lit_ equals earned_, so the loop in LateUpdate has nothing left to light.
    Light(i, i == earned_ - 1);
    Pop(i, kPopSeconds + 1);
  }
}

void VictoryStars::LateUpdate() {
  if (!begun_) Begin();
  // The panel may stop the game's clock; its stars still light.
  age_ += Time::unscaledDeltaTime();
  // Stars are due at 0.45 s, 0.85 s and 1.25 s. The loop lets one long frame light all that are
  // overdue, and ends because Light raises lit_.
  while (lit_ < earned_ && age_ >= kFirstDelay + kBetween * static_cast<float>(lit_))
    Light(lit_, true);
  for (int i = 0; i < lit_; ++i) Pop(i, age_ - kFirstDelay - kBetween * static_cast<float>(i));
}

void VictoryStars::Light(int star, bool withNote) {
  lit_ = std::max(lit_, star + 1);
  auto i = static_cast<std::size_t>(star);
  if (i < covers.size() && covers[i]) covers[i]->gameObject().SetActive(false);
  if (!withNote || !voice) return;
  voice->SetMute(SoundSettings::Muted(SoundSettings::kEffectsMuted) ||
                 SoundSettings::Muted(SoundSettings::kAllMuted));
  voice->PlayClip(AudioClip::Load("victory_star_" + std::to_string(star + 1)));
}

// The star swells and settles; a sparkle behind it opens and fades.
void VictoryStars::Pop(int star, float age) {
  auto i = static_cast<std::size_t>(star);
  if (MotionSetting::Reduced() || age > kPopSeconds) {
    if (i < stars.size() && stars[i]) stars[i]->transform().SetLocalScale({1, 1});
    if (i < sparks.size() && sparks[i]) sparks[i]->gameObject().SetActive(false);
    return;
  }
  float u = std::clamp(age / kPopSeconds, 0.0f, 1.0f);
  // The swell eases out: 1.35 at u = 0, about 1.09 at u = 0.5 and 1 at u = 1.
  float swell = 1 + (kPopScale - 1) * (1 - u) * (1 - u);
  if (i < stars.size() && stars[i]) stars[i]->transform().SetLocalScale({swell, swell});
  if (i < sparks.size() && sparks[i]) {
    UIImage& spark = *sparks[i];
    spark.gameObject().SetActive(true);
    float grow = 0.6f + 1.2f * u;
    spark.transform().SetLocalScale({grow, grow});
    spark.color.a = 1 - u;
  }
}

}  // namespace floe
