#include "board/BoardObjects.h"

#include "board/BlockLook.h"
#include "board/BlockMotion.h"
#include "board/ClickManager.h"
#include "board/Grid.h"
#include "board/Hologram.h"
#include "board/IceBlock.h"
#include "board/Layers.h"
#include "board/Pathfinding.h"
#include "board/WaterTiles.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "run/IceBlockLife.h"

namespace floe::BoardObjects {

GameObject& CreateFixedCell(Vector2 at) {
  GameObject& cell = GameObject::Create("FixedCell");
  cell.tag = "FixedBlock";
  cell.layer = Layers::kIce;
  cell.transform.SetPosition({at.x, at.y, 0});
  cell.AddComponent<BoxCollider2D>().SetSize({1, 1});
  cell.AddComponent<SpriteRenderer>("ice_0.svg", Vector2{1, 1}, SortingOrder::kIce);
  return cell;
}

GameObject& CreatePreviewMarker(Vector3 at) {
  GameObject& marker = GameObject::Create("Hologram");
  marker.layer = Layers::kMarker;
  marker.transform.SetPosition(at);
  auto& trigger = marker.AddComponent<BoxCollider2D>();
  trigger.SetSize({0.5f, 0.5f});
  trigger.isTrigger = true;
  marker.AddComponent<SpriteRenderer>("marker.svg", Vector2{1, 1}, SortingOrder::kMarker);
  marker.AddComponent<Hologram>();
  return marker;
}

GameObject& CreateBlockedMarker(Vector3 at) {
  GameObject& marker = GameObject::Create("BlockedMarker");
  marker.transform.SetPosition(at);
  marker.AddComponent<SpriteRenderer>("marker_blocked.svg", Vector2{1, 1}, SortingOrder::kMarker);
  return marker;
}

namespace {
// A floating cell's shadow reaches a little past the cell on every side.
constexpr float kShadowSize = 1.3f;

void AddCell(GameObject& root, Vector2 at, int index, BlockLook& look) {
  GameObject& cell = GameObject::Create("Cell" + std::to_string(index), &root);
  cell.tag = "SmallBlock";
  cell.layer = Layers::kIce;
  cell.transform.SetPosition({at.x, at.y, 0});
  cell.AddComponent<BoxCollider2D>().SetSize({kFreeCellBox, kFreeCellBox});
  auto& circle = cell.AddComponent<CircleCollider2D>();
  circle.SetRadius(kHeldCellRadius);
  circle.SetEnabled(false);
  // The cell's own picture comes first: it is the one melting and other code look up.
  look.cells.emplace_back(
      cell.AddComponent<SpriteRenderer>(look.freeSprite, Vector2{1, 1}, SortingOrder::kIce));
  look.shadows.emplace_back(cell.AddComponent<SpriteRenderer>(
      "ice_shadow.svg", Vector2{kShadowSize, kShadowSize}, SortingOrder::kShadow));
}
}  // namespace

GameObject& CreateFreeBlock(const FreeBlockSpec& spec) {
  GameObject& root = GameObject::Create(spec.name);
  root.tag = "IceBlock";
  root.layer = Layers::kIce;
  root.transform.SetPosition({spec.pivot.x, spec.pivot.y, 0});
  if (spec.rigidBody) {
    auto& body = root.AddComponent<Rigidbody2D>();
    body.freezeRotation = true;  // only a turn by the player changes a block's angle
    body.linearDamping = kBlockDamping;
  }
  auto& look = root.AddComponent<BlockLook>();
  for (std::size_t i = 0; i < spec.cells.size(); ++i)
    AddCell(root, spec.cells[i], static_cast<int>(i), look);
  auto& block = root.AddComponent<IceBlock>();
  block.defaultLayer = Layers::kSnapMask;
  block.rotationLayer = Layers::kRotationMask;
  block.hologram = CreatePreviewMarker;
  block.hologram2 = CreateBlockedMarker;
  block.limitRotation = spec.limitRotation;
  block.allowRotation = spec.allowRotation;
  root.AddComponent<IceBlockLife>();
  root.AddComponent<BlockMotion>();
  return root;
}

GameObject& CreateWater() {
  GameObject& water = GameObject::Create("Water");
  water.AddComponent<WaterTiles>().sortingOrder = SortingOrder::kWater;
  return water;
}

GameObject& CreatePathfinder(float y, GameObject& seeker, Vector2 gridWorldSize) {
  GameObject& astar = GameObject::Create("A*");
  astar.transform.SetPosition({0, y, 0});
  auto& grid = astar.AddComponent<Grid>();
  grid.walkableMask = Layers::kWalkableMask;
  grid.gridWorldSize = gridWorldSize;
  grid.nodeRadius = 0.5f;
  grid.player = seeker;
  auto& pathfinding = astar.AddComponent<Pathfinding>();
  pathfinding.layerMask = Layers::kWalkableMask;
  pathfinding.seeker = seeker;
  return astar;
}

GameObject& CreateTouchInput() {
  GameObject& input = GameObject::Create("ClickManager");
  input.AddComponent<ClickManager>().layerMask = Layers::kTouchMask;
  return input;
}

}  // namespace floe::BoardObjects
