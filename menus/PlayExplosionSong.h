#pragma once
#include <memory>

#include "platform/audio/Audio.h"

namespace floe {

class Animator;

// A behaviour of an animation state: when the state is entered it plays the explosion through
// the sound manager. Add it to a state's entry behaviours (`AnimatorState::onEnter`).
class PlayExplosionSong {
 public:
  std::shared_ptr<AudioClip> explosionSound;

  void OnStateEnter(Animator& animator) const;
  void operator()(Animator& animator) const { OnStateEnter(animator); }
};

}  // namespace floe
