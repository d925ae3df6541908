#pragma once

namespace floe {

class Animator;

// A behaviour of an animation state: when the state is entered it removes the object that
// carries the animator running the state (an explosion or a splash that has played out).
class DestroySelf {
 public:
  void OnStateEnter(Animator& animator) const;
  void operator()(Animator& animator) const { OnStateEnter(animator); }
};

}  // namespace floe
