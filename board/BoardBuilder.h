#pragma once
#include <string>
#include <vector>

#include "board/BoardLayout.h"
#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"

namespace floe {

// Places the ice and the hazards of a loaded board in the scene under one root object: the
// fixed cells, the free blocks, then the rocks, spouts, invisible barriers and oil spills, with
// the board's bottom-left cell at `lowerLeft`. The endless track's chunks and the boards of the
// other scenes (a campaign level among them) are placed by this one code, so a rock is a rock
// wherever it lies. The character, pickups, end line and markers are left to the scene.
class BoardBuilder {
 public:
  struct Placed {
    GameObject* root = nullptr;           // at lowerLeft; holds everything below
    std::vector<GameObject*> fixedCells;  // in the board's reading order
    std::vector<GameObject*> freeBlocks;  // by letter's first appearance
  };
  static Placed Place(const BoardLayout& layout, const std::string& rootName, Vector2 lowerLeft);
  // Where `cell` of the file lies when the board's bottom-left cell is at `lowerLeft`.
  static Vector2 World(const BoardLayout& layout, Vector2 lowerLeft, BoardCell cell);
};

}  // namespace floe
