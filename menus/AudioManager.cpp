/*
 * Claims the shared instance on waking, releases it on destruction, and flips the stored mute
 * flag.
 */
#include "menus/AudioManager.h"

#include "menus/SoundSettings.h"
#include "platform/scene/Singleton.h"

namespace floe {

void AudioManager::Awake() {
  ClaimSingleton(instance, *this);
}

void AudioManager::OnDestroy() {
  ReleaseSingleton(instance, *this);
}

void AudioManager::ToggleVolume() {
  SoundSettings::FlipStored(SoundSettings::kAllMuted);
}

}  // namespace floe
