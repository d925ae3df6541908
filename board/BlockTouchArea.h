#pragma once
#include "platform/core/Math.h"

namespace floe {

class Collider2D;
class GameObject;

// Where a finger grabs a free block: anywhere on its drawn shape, the union of its cells' whole
// squares, seams between cells included. A resting cell's collider is a little smaller than its
// square (so neighbouring blocks float apart), which would leave a dead strip between two cells
// of one block right where a fingertip lands; the physics keep that size, only the touch's hit
// test follows the picture.
class BlockTouchArea {
 public:
  // Half the side of a cell's square as drawn.
  static constexpr float kCellHalf = 0.5f;

  // The root of the free block under `point`: the block of `hit` (the first collider the touch
  // probe found there) when it is a free block's cell, else the block whose drawn shape holds
  // the point, the nearest cell centre first; null over open water.
  static GameObject* FreeBlockAt(Vector2 point, Collider2D* hit);
  // Whether `point` lies on the drawn square of `cell` (turned with its block).
  static bool OnCell(const GameObject& cell, Vector2 point);
};

}  // namespace floe
