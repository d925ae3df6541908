#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace floe {

class SoundManager;

// The mute button: applies the stored "Muted" flag when it starts and flips it when pressed.
// `soundToggleButton` shows `soundOn` or `soundOff` as the picture of its image.
class ToggleVolume : public Component {
 public:
  Ref<Button> soundToggleButton;
  std::string soundOn;
  std::string soundOff;

  void Start() override;
  // Bound to the button.
  void PauseVolume();

 private:
  void Show(const std::string& sprite);
  // Not owned: the long-lived sound manager, found in Awake; it outlives every scene object.
  SoundManager* soundManager = nullptr;
};

}  // namespace floe
