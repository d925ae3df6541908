#include "menus/SoundSwitch.h"

#include "menus/SoundManager.h"
#include "platform/io/Settings.h"

namespace floe {

std::string SoundSwitch::settingKey() const {
  return source == Source::effects ? "EFXMuted" : "MusicMuted";
}

bool SoundSwitch::muted() const {
  return Settings::GetInt(settingKey()) != 0;
}

void SoundSwitch::Start() {
  Apply(muted());
}

void SoundSwitch::Toggle() {
  bool mute = !muted();
  Settings::SetInt(settingKey(), mute ? 1 : 0);
  Apply(mute);
}

void SoundSwitch::Apply(bool mute) {
  if (image) image->sprite = mute ? offSprite : onSprite;
  SoundManager* sound = SoundManager::instance;
  if (!sound) return;
  if (source == Source::effects)
    sound->ToggleEFX(mute);
  else
    sound->ToggleMusic(mute);
}

}  // namespace floe
