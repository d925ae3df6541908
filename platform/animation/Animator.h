#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"
#include "platform/scene/Component.h"

namespace floe {

// Runs an animation state machine on its object. Each frame while enabled it takes the first
// transition whose conditions hold (one a frame), runs the entered state's behaviours, and
// shows the state's current sprite on the object's SpriteRenderer or UIImage. Its clock is
// game time, so it stands still at time scale 0. Parameters keep their values while the
// animator is switched off and when its controller is replaced.
class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller)
      : controller_(std::move(controller)) {}

  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
    return controller_;
  }
  // Replaces the state machine; the new one starts from its first state at the next update.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  // The state now playing; empty before the first update.
  const std::string& currentState() const { return state_; }

  void Update() override;

 private:
  bool Holds(const AnimatorCondition& condition) const;
  bool PlayedThrough(const AnimatorState& state) const;
  const AnimatorTransition* DueTransition(const AnimatorState& state) const;
  void Enter(const AnimatorState& state);
  void ShowFrame(const AnimatorState& state);

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, int, std::less<>> values_;
  std::string state_;
  float stateTime_ = 0;
};

}  // namespace floe
