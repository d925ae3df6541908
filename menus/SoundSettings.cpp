#include "menus/SoundSettings.h"

#include "menus/SoundManager.h"
#include "platform/io/Settings.h"

namespace floe {

bool SoundSettings::Muted(std::string_view key) {
  return Settings::GetInt(key) != 0;
}

bool SoundSettings::FlipStored(std::string_view key) {
  bool muted = !Muted(key);
  Settings::SetInt(key, muted ? 1 : 0);
  return muted;
}

void SoundSettings::ApplyScreenSwitches() {
  ApplyEffects(Muted(kEffectsMuted));
  ApplyMusic(Muted(kMusicMuted));
}

void SoundSettings::ApplyEffects(bool muted) {
  if (SoundManager* sound = SoundManager::instance) sound->ToggleEFX(muted);
}

void SoundSettings::ApplyMusic(bool muted) {
  if (SoundManager* sound = SoundManager::instance) sound->ToggleMusic(muted);
}

void SoundSettings::ApplyAll(bool muted) {
  if (SoundManager* sound = SoundManager::instance) sound->ToggleAllSounds(muted);
}

void SoundSettings::SetScreenSwitches(bool muted) {
  Settings::SetInt(kEffectsMuted, muted ? 1 : 0);
  Settings::SetInt(kMusicMuted, muted ? 1 : 0);
  ApplyEffects(muted);
  ApplyMusic(muted);
}

bool SoundSettings::ToggleEffects() {
  bool muted = FlipStored(kEffectsMuted);
  ApplyEffects(muted);
  return muted;
}

bool SoundSettings::ToggleMusic() {
  bool muted = FlipStored(kMusicMuted);
  ApplyMusic(muted);
  return muted;
}

bool SoundSettings::ToggleAll() {
  bool muted = FlipStored(kAllMuted);
  ApplyAll(muted);
  return muted;
}

}  // namespace floe
