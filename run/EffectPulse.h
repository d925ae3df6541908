#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace floe {

class GameObject;

// A picture on the board that grows and fades out, then removes itself: the ripple of a snap,
// the ring of a landing, the swirl of a teleport. Visual only: no collider, nothing reads it;
// it grows through its sprite's draw pose, so even its transform stays put. None is made while
// the player asks for reduced motion.
class EffectPulse : public Component {
 public:
  struct Look {
    std::string sprite;
    Vector2 size{1, 1};  // world units at the start
    int order = 0;       // sorting order
    float seconds = 0.5f;
    float toScale = 1.8f;  // the size at the end, times the start
    float alpha = 0.8f;    // at the start; 0 at the end
    float degrees = 0;     // turned through over its life
  };
  Look look;

  // Starts one at `at`; null under reduced motion.
  static GameObject* Play(const Look& look, Vector2 at);
  void Update() override;

 private:
  float age_ = 0;
};

}  // namespace floe
