#include "menus/SoundSwitch.h"

#include "menus/SoundSettings.h"

namespace floe {

std::string SoundSwitch::settingKey() const {
  return std::string(source == Source::effects ? SoundSettings::kEffectsMuted
                                               : SoundSettings::kMusicMuted);
}

bool SoundSwitch::muted() const {
  return SoundSettings::Muted(settingKey());
}

void SoundSwitch::Start() {
  Apply(muted());
}

void SoundSwitch::Toggle() {
  Show(source == Source::effects ? SoundSettings::ToggleEffects() : SoundSettings::ToggleMusic());
}

void SoundSwitch::Apply(bool mute) {
  Show(mute);
  if (source == Source::effects)
    SoundSettings::ApplyEffects(mute);
  else
    SoundSettings::ApplyMusic(mute);
}

void SoundSwitch::Show(bool mute) {
  if (image) image->sprite = mute ? offSprite : onSprite;
}

}  // namespace floe
