#pragma once
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace floe {

// Tells a free block from the board's ice at a glance: while the block on this object floats
// free its cells show `freeSprite` over a soft shadow on the water; once the block's `IceBlock`
// has snapped they show `fixedSprite`, the board's own ice, and the shadows are gone; then, as
// the block melts, `meltingSprites` by its health (the first at full health, the last near 0).
class BlockLook : public Component {
 public:
  std::string freeSprite = "ice_free.svg";
  std::string fixedSprite = "ice_0.svg";
  std::vector<std::string> meltingSprites = {"ice_0.svg", "ice_1.svg", "ice_2.svg", "ice_3.svg"};
  std::vector<Ref<SpriteRenderer>> cells;    // each cell's picture
  std::vector<Ref<SpriteRenderer>> shadows;  // the shadows under them

  void Start() override { Show(false); }
  // Late in the frame, so the snap of this frame shows in the frame drawn next.
  void LateUpdate() override;

  bool showsFixed() const { return fixed_; }
  // The melting picture for a health out of maxHealth; an empty list gives fixedSprite.
  std::string MeltingSprite(int health, int maxHealth) const;

 private:
  void Show(bool fixed);
  void ShowMelting();
  bool fixed_ = false;
};

}  // namespace floe
