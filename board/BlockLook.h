#pragma once
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace floe {

// Tells a free block from the board's ice at a glance: while the block on this object floats
// free its cells show `freeSprite` over a soft shadow on the water; once the block's `IceBlock`
// has snapped they show `fixedSprite`, the board's own ice, and the shadows are gone.
class BlockLook : public Component {
 public:
  std::string freeSprite = "ice_free.svg";
  std::string fixedSprite = "ice_0.svg";
  std::vector<Ref<SpriteRenderer>> cells;    // each cell's picture
  std::vector<Ref<SpriteRenderer>> shadows;  // the shadows under them

  void Start() override { Show(false); }
  // Late in the frame, so the snap of this frame shows in the frame drawn next.
  void LateUpdate() override;

  bool showsFixed() const { return fixed_; }

 private:
  void Show(bool fixed);
  bool fixed_ = false;
};

}  // namespace floe
