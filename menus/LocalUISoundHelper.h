#pragma once
#include <memory>

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace floe {

// Lets a button of any scene play a sound through the sound manager, which lives elsewhere.
class LocalUISoundHelper : public Component {
 public:
  void PlayUISound(const std::shared_ptr<AudioClip>& clip);
};

}  // namespace floe
