#pragma once
#include "platform/scene/Component.h"

namespace floe {

// Keeps the stored "Muted" flag. The first one survives scene loads; a later copy removes
// itself.
class AudioManager : public Component {
 public:
  static inline AudioManager* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
  // Flips "Muted" between 0 and 1; touches no audio source.
  void ToggleVolume();
};

}  // namespace floe
