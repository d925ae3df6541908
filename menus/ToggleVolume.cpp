#include "menus/ToggleVolume.h"

#include "menus/SoundManager.h"
#include "menus/SoundSettings.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIImage.h"

namespace floe {

void ToggleVolume::Start() {
  GameObject* object = GameObject::Find("SoundManager");
  soundManager = object ? object->GetComponent<SoundManager>() : nullptr;
  bool muted = SoundSettings::Muted(SoundSettings::kAllMuted);
  Show(muted ? soundOff : soundOn);
  if (soundManager) SoundSettings::ApplyAll(muted);
  // The panel holding the button starts hidden once it has been set up.
  if (GameObject* panel = gameObject().parent()) panel->SetActive(false);
}

void ToggleVolume::PauseVolume() {
  bool muted = SoundSettings::FlipStored(SoundSettings::kAllMuted);
  Debug::Log(muted ? "Sound off" : "Sound on");
  if (soundManager) SoundSettings::ApplyAll(muted);
  Show(muted ? soundOff : soundOn);
}

void ToggleVolume::Show(const std::string& sprite) {
  if (!soundToggleButton) return;
  if (auto* image = soundToggleButton->gameObject().GetComponent<UIImage>()) image->sprite = sprite;
}

}  // namespace floe
