#include "menus/AudioManager.h"

#include "platform/io/Settings.h"
#include "platform/scene/Singleton.h"

namespace floe {

void AudioManager::Awake() {
  ClaimSingleton(instance, *this);
}

void AudioManager::OnDestroy() {
  ReleaseSingleton(instance, *this);
}

void AudioManager::ToggleVolume() {
  Settings::SetInt("Muted", Settings::GetInt("Muted") == 0 ? 1 : 0);
}

}  // namespace floe
