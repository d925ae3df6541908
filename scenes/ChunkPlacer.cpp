#include "scenes/ChunkPlacer.h"

#include "board/BoardObjects.h"
#include "board/HazardObjects.h"
#include "pickups/PickupObjects.h"

namespace floe::ChunkPlacer {
namespace {
// The file's origin is the chunk's lower-left corner, wherever the track puts the chunk.
Vector2 World(const BoardLayout& layout, Vector2 lowerLeft, BoardCell cell) {
  return {lowerLeft.x + static_cast<float>(cell.x - layout.origin.x),
          lowerLeft.y + static_cast<float>(cell.y - layout.origin.y)};
}

void PlaceBlocks(const BoardLayout& layout, Vector2 lowerLeft, GameObject& root) {
  for (const auto& block : layout.freeBlocks) {
    BoardObjects::FreeBlockSpec spec;
    spec.name = std::string("IceBlock ") + block.letter;
    for (const BoardCell& cell : block.cells) spec.cells.push_back(World(layout, lowerLeft, cell));
    spec.pivot = World(layout, lowerLeft, block.pivot);
    spec.limitRotation = block.limitRotation;
    spec.allowRotation = block.allowRotation;
    BoardObjects::CreateFreeBlock(spec).SetParent(&root);
  }
}

void PlaceHazards(const BoardLayout& layout, Vector2 lowerLeft, GameObject& root) {
  using H = BoardLayout::Hazard;
  for (const auto& hazard : layout.hazards) {
    Vector2 at = World(layout, lowerLeft, hazard.cell);
    GameObject* made = nullptr;
    switch (hazard.kind) {
      case H::Obstacle:
        made = &HazardObjects::CreateObstacle(at);
        break;
      case H::WaterSpout:
        made = &HazardObjects::CreateWaterSpout(at);
        break;
      case H::InvisibleBarrier:
        made = &HazardObjects::CreateInvisibleBarrier(at);
        break;
      case H::OilSpill:
        made = &HazardObjects::CreateOilSpill(at, layout.oilSpeedDebuff, layout.oilSeconds);
        break;
    }
    made->SetParent(&root);
  }
}
// After the ice, so that the board's queries find the ice under a pickup first: the pickup's
// cell is ground like any other, and it stays ground once the pickup is taken.
void PlacePickups(const BoardLayout& layout, Vector2 lowerLeft, GameObject& root) {
  for (const auto& pickup : layout.pickups)
    PickupObjects::Create(pickup.kind, World(layout, lowerLeft, pickup.cell)).SetParent(&root);
}
}  // namespace

GameObject& Place(const BoardLayout& layout, const std::string& name, Vector2 lowerLeft) {
  GameObject& root = GameObject::Create("Chunk " + name);
  root.transform.SetPosition({lowerLeft.x, lowerLeft.y, 0});
  for (const BoardCell& cell : layout.fixedCells)
    BoardObjects::CreateFixedCell(World(layout, lowerLeft, cell)).SetParent(&root);
  // A pickup stands on ice: once it is taken the character still has ground there. (A file that
  // says "pickups: on-ice" has that ice among its fixed cells already.)
  if (!layout.pickupsOnIce)
    for (const auto& pickup : layout.pickups)
      BoardObjects::CreateFixedCell(World(layout, lowerLeft, pickup.cell)).SetParent(&root);
  PlaceBlocks(layout, lowerLeft, root);
  PlaceHazards(layout, lowerLeft, root);
  PlacePickups(layout, lowerLeft, root);
  Vector2 left{lowerLeft.x - 1, lowerLeft.y};
  Vector2 right{lowerLeft.x + static_cast<float>(layout.width), lowerLeft.y};
  HazardObjects::CreateSideWall(left, layout.height).SetParent(&root);
  HazardObjects::CreateSideWall(right, layout.height).SetParent(&root);
  return root;
}

}  // namespace floe::ChunkPlacer
