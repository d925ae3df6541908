#pragma once
#include <deque>

#include "pickups/ConsumableButton.h"

namespace floe {

// The extra block (ID 0): drags a new one-cell ice block onto the board. It is taken from
// stock when the block has snapped, 0.1 s after the release; a block that did not snap goes.
class ExtraBlock : public ConsumableButton {
 public:
  static constexpr float kSnapCheckDelay = 0.1f;
  ExtraBlock();

  void OnRelease() override;
  void SnapBlock();

 protected:
  void MarkerCreated(GameObject& made) override;

 private:
  // Released markers waiting for their check, oldest first: a second drag within the delay
  // has its own marker and its own check.
  std::deque<Ref<GameObject>> released_;
};

}  // namespace floe
