#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"

namespace floe {

// Factories of the board's scene objects, with their colliders, layers, tags and pictures.
namespace BoardObjects {

constexpr float kFreeCellBox = 0.9f;      // a resting free cell, a little smaller than its square
constexpr float kHeldCellRadius = 0.45f;  // a held cell slides past its neighbours on a circle
constexpr float kBlockDamping = 8;        // a let-go block comes to rest in the water

// A fixed board piece (a start cell): tagged "FixedBlock", a 1 x 1 box on the ice layer.
GameObject& CreateFixedCell(Vector2 at);

// The preview marker of a held block, with a `Hologram` and a trigger on the marker layer.
GameObject& CreatePreviewMarker(Vector3 at);
// The blocked-cell marker that flashes when a turn is taken back.
GameObject& CreateBlockedMarker(Vector3 at);

struct FreeBlockSpec {
  std::string name;
  std::vector<Vector2> cells;  // world centres, in child order; at most four
  Vector2 pivot;               // the cell the block turns about
  bool limitRotation = false;
  bool allowRotation = true;
  // Without a body the block is placed by hand only (the extra block's marker).
  bool rigidBody = true;
};
// A free ice block: root "IceBlock" with a rigid body, `IceBlock`, `IceBlockLife` and the
// `BlockLook` that shows it floating until it snaps; one child per cell ("SmallBlock", box
// collider on, circle collider off, its picture and its shadow on the water).
GameObject& CreateFreeBlock(const FreeBlockSpec& spec);

// The water under the board, covering the main camera's view wherever it goes.
GameObject& CreateWater();

// The board's six columns lie at x = 1 to 6. The grid window is centred on x = 0, where the
// node lookup measures columns from, and is an odd number of cells wide and high so that node
// centres fall on whole numbers; it reaches from x = -7 to 7.
constexpr Vector2 kGridWindow{15, 61};
constexpr int kFirstColumn = 1;
constexpr int kColumns = 6;

// The object "A*" with `Grid` and `Pathfinding` at (0, y), searching for `seeker`.
GameObject& CreatePathfinder(float y, GameObject& seeker, Vector2 gridWorldSize = kGridWindow);
// The object with the board's `ClickManager`.
GameObject& CreateTouchInput();

}  // namespace BoardObjects
}  // namespace floe
