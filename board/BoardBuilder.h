#pragma once
#include <vector>

#include "board/BoardLayout.h"
#include "platform/scene/GameObject.h"

namespace floe {

// Places the ice of a loaded board in the scene: the fixed cells and the free blocks, at the
// world positions the board file gives them. The character, pickups, hazards, the end line and
// the markers are left to the scene, which knows what it wants of them.
class BoardBuilder {
 public:
  struct Placed {
    std::vector<GameObject*> fixedCells;  // in the board's reading order
    std::vector<GameObject*> freeBlocks;  // by letter's first appearance
  };
  static Placed Place(const BoardLayout& layout);
};

}  // namespace floe
