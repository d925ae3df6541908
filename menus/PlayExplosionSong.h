#pragma once
#include <memory>

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace floe {

// Run by an animation state when it is entered: plays the explosion through the sound manager.
class PlayExplosionSong : public Component {
 public:
  std::shared_ptr<AudioClip> explosionSound;
  void OnStateEnter();
};

}  // namespace floe
