#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"

namespace floe {

class SoundManager;

// The mute button: applies the stored "Muted" flag when it starts and flips it when pressed.
// The button's picture is `soundToggleButton`, showing `soundOn` or `soundOff`.
class ToggleVolume : public Component {
 public:
  Ref<SpriteRenderer> soundToggleButton;
  std::string soundOn;
  std::string soundOff;

  void Start() override;
  // Bound to the button.
  void PauseVolume();

 private:
  void Show(const std::string& sprite);
  SoundManager* soundManager = nullptr;
};

}  // namespace floe
