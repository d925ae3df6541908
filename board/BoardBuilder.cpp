#include "board/BoardBuilder.h"

#include "board/BoardObjects.h"
#include "board/HazardObjects.h"

namespace floe {
namespace {
using Placed = BoardBuilder::Placed;

void PlaceBlocks(const BoardLayout& layout, Vector2 lowerLeft, Placed& placed) {
  for (const auto& block : layout.freeBlocks) {
    BoardObjects::FreeBlockSpec spec;
    spec.name = std::string("IceBlock ") + block.letter;
    for (const BoardCell& cell : block.cells)
      spec.cells.push_back(BoardBuilder::World(layout, lowerLeft, cell));
    spec.pivot = BoardBuilder::World(layout, lowerLeft, block.pivot);
    spec.limitRotation = block.limitRotation;
    spec.allowRotation = block.allowRotation;
    GameObject& made = BoardObjects::CreateFreeBlock(spec);
    made.SetParent(placed.root);
    placed.freeBlocks.push_back(&made);
  }
}

GameObject& CreateHazard(const BoardLayout& layout, BoardLayout::Hazard kind, Vector2 at) {
  using H = BoardLayout::Hazard;
  switch (kind) {
    case H::Obstacle:
      return HazardObjects::CreateObstacle(at);
    case H::WaterSpout:
      return HazardObjects::CreateWaterSpout(at);
    case H::InvisibleBarrier:
      return HazardObjects::CreateInvisibleBarrier(at);
    case H::OilSpill:
      break;
  }
  return HazardObjects::CreateOilSpill(at, layout.oilSpeedDebuff, layout.oilSeconds);
}
}  // namespace

Vector2 BoardBuilder::World(const BoardLayout& layout, Vector2 lowerLeft, BoardCell cell) {
  return {lowerLeft.x + static_cast<float>(cell.x - layout.origin.x),
          lowerLeft.y + static_cast<float>(cell.y - layout.origin.y)};
}

// The ice first: a rock re-tags the fixed cell under it when it starts, so the cell must be
// there, and the grid's first search (which starts after every object placed here) sees the rock.
BoardBuilder::Placed BoardBuilder::Place(const BoardLayout& layout, const std::string& rootName,
                                         Vector2 lowerLeft) {
  Placed placed;
  placed.root = &GameObject::Create(rootName);
  placed.root->transform.SetPosition({lowerLeft.x, lowerLeft.y, 0});
  for (const BoardCell& cell : layout.fixedCells) {
    GameObject& made = BoardObjects::CreateFixedCell(World(layout, lowerLeft, cell));
    made.SetParent(placed.root);
    placed.fixedCells.push_back(&made);
  }
  PlaceBlocks(layout, lowerLeft, placed);
  for (const auto& hazard : layout.hazards)
    CreateHazard(layout, hazard.kind, World(layout, lowerLeft, hazard.cell)).SetParent(placed.root);
  return placed;
}

}  // namespace floe
