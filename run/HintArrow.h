#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace floe {

// An arrow on the board that points down at the block a tutorial hint talks about: shown while
// any of `shownWith` is on screen and the block still floats free, placed above the block's
// top cell each frame (it follows a drag), bobbing gently unless motion is reduced. A picture
// only: no collider, and nothing reads it.
class HintArrow : public Component {
 public:
  static constexpr float kAbove = 1.0f;       // world units above the block's top cell
  static constexpr float kBobHeight = 0.12f;  // world units
  static constexpr float kBobSeconds = 0.9f;  // one bob

  Ref<GameObject> target;                  // the block's root
  std::vector<Ref<GameObject>> shownWith;  // the hint and the step that ask for the block

  void LateUpdate() override;

 private:
  bool Wanted() const;
  float age_ = 0;
};

}  // namespace floe
