#include "menus/ToggleVolume.h"

#include "menus/SoundManager.h"
#include "platform/io/Settings.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIImage.h"

namespace floe {

void ToggleVolume::Start() {
  GameObject* object = GameObject::Find("SoundManager");
  soundManager = object ? object->GetComponent<SoundManager>() : nullptr;
  bool muted = Settings::GetInt("Muted") != 0;
  Show(muted ? soundOff : soundOn);
  if (soundManager) soundManager->ToggleAllSounds(muted);
  // The panel holding the button starts hidden once it has been set up.
  if (GameObject* panel = gameObject().parent()) panel->SetActive(false);
}

void ToggleVolume::PauseVolume() {
  bool muted = Settings::GetInt("Muted") != 0;
  Debug::Log(muted ? "Sound on" : "Sound off");
  if (soundManager) soundManager->ToggleAllSounds(!muted);
  Show(muted ? soundOn : soundOff);
  Settings::SetInt("Muted", muted ? 0 : 1);
}

void ToggleVolume::Show(const std::string& sprite) {
  if (!soundToggleButton) return;
  if (auto* image = soundToggleButton->gameObject().GetComponent<UIImage>()) image->sprite = sprite;
}

}  // namespace floe
