#include "bot/BoardView.h"

#include <algorithm>
#include <cmath>

#include "board/BoardObjects.h"
#include "board/Grid.h"
#include "board/IceBlock.h"
#include "board/InvisibleBarrier.h"
#include "board/Layers.h"
#include "board/WaterSpout.h"
#include "campaign/CampaignLevelEnd.h"
#include "character/CharacterController.h"
#include "pickups/Star.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIEventSystem.h"
#include "run/IceBlockLife.h"

namespace floe {

Cell Cell::Of(Vector2 world) {
  Vector2 r = IceBlock::Round(world);
  return {static_cast<int>(r.x), static_cast<int>(r.y)};
}

namespace {
// Goes by the parent's tag alone and does not ask whether that block has snapped; an object
// without a parent is no block cell.
bool IsFreeBlockCell(const GameObject& object) {
  const GameObject* parent = object.parent();
  return parent && parent->CompareTag("IceBlock");
}

// A collider a held block's cells would push against: not a trigger, on a layer they touch.
bool IsSolid(const Collider2D& collider) {
  constexpr LayerMask kSolidLayers = LayerBit(Layers::kIce) | LayerBit(Layers::kHazard);
  return collider.isActiveAndEnabled() && !collider.isTrigger &&
         (kSolidLayers & LayerBit(collider.gameObject().layer));
}

// Adds the block only when each of its cells is Draggable and at least one can be pressed, so a
// block without children is never listed. The view's bounds and columns must already be set.
void ReadBlock(GameObject& root, BoardView& view) {
  auto* block = root.GetComponent<IceBlock>();
  if (!block || block->HasSnapped() || block->isExtraBlock || block->isBomb || block->isTeleport)
    return;
  BoardView::Block seen;
  seen.root = root;
  seen.pivot = root.transform.position().xy();
  seen.angle = Mathf::NormalizeAngle(root.transform.rotation());
  seen.allowRotation = block->allowRotation;
  seen.limitRotation = block->limitRotation;
  bool inView = true, touchable = false;
  for (GameObject* cell : root.children()) {
    Vector2 at = cell->transform.position().xy();
    seen.exact.push_back(at);
    // Pushed in step with the exact position, so one index means the same cell in both lists.
    seen.cells.push_back(Cell::Of(at));
    inView = inView && view.Draggable(seen.cells.back());
    // A press where a control of the screen lies (the pause button) goes to the control.
    std::optional<Vector2> press = view.PressPoint(at);
    if (!touchable && press && !UIEventSystem::RaycastAt(Camera::MainWorldToScreen(*press))) {
      seen.grab = *press;
      touchable = true;
    }
  }
  if (inView && touchable) view.freeBlocks.push_back(std::move(seen));
}

// Snapped ice that will have melted by the time the character could walk onto it is left out
// of the planner's grids, as a player does not build on a block about to go: its melting ticks
// once a second, and the walk there takes at least its straight distance at the character's
// speed, with a second to spare.
void LeaveOutMeltingIce(BoardView& view, const GameObject& player) {
  constexpr float kSpareSeconds = 1.0f;
  auto* character = player.GetComponent<CharacterController>();
  // The floor of 0.5 keeps the division below away from zero when a debuff stops the character.
  float speed =
      character ? std::max(0.5f, character->movementSpeed * character->speedDebuff) : 2.5f;
  for (auto& owned : Engine::Current().objects()) {
    GameObject* root = owned.get();
    if (!root || root->IsDestroying() || !root->activeInHierarchy()) continue;
    auto* life = root->GetComponent<IceBlockLife>();
    auto* block = root->GetComponent<IceBlock>();
    if (!life || !block || !block->HasSnapped() || !life->routineStarted) continue;
    int damage = life->TickDamage();
    // Without damage the block does not melt, and dividing by zero is avoided too.
    if (damage <= 0) continue;
    float secondsLeft = static_cast<float>(life->currentHealth) / static_cast<float>(damage);
    // Cells are judged one by one, so a block's far cells can be left out while its near ones
    // stay. With health 10 and damage 2 there are 5 seconds left: at speed 2.5 a cell 10 steps
    // away needs 4 + 1 and stays, one 11 steps away needs 5.4 and goes.
    for (GameObject* cell : root->children()) {
      Vector2 at = IceBlock::Round(cell->transform.position().xy());
      float walk = (std::abs(at.x - view.character.x) + std::abs(at.y - view.character.y)) / speed;
      if (secondsLeft >= walk + kSpareSeconds) continue;
      // Each grid is asked on its own, since a cell may have a node in one and none in the other.
      if (Node* n = view.grid.NodeAtCell(at)) n->walkable = false;
      if (Node* n = view.ahead.NodeAtCell(at)) n->walkable = false;
    }
  }
}
}  // namespace

// A cell reaches half a unit to each side of its centre: with the lower edge at 2.5, row 3 just
// fits and row 2 does not.
bool BoardView::OnScreen(Cell cell) const {
  return cell.x >= firstColumn && cell.x <= lastColumn &&
         static_cast<float>(cell.y) - 0.5f >= viewMin.y &&
         static_cast<float>(cell.y) + 0.5f <= viewMax.y;
}

std::optional<Vector2> BoardView::PressPoint(Vector2 cell) const {
  constexpr float kMargin = 0.15f;  // inside the cell and inside the view
  if (cell.y + 0.5f - kMargin < viewMin.y + kMargin ||
      cell.y - 0.5f + kMargin > viewMax.y - kMargin)
    return std::nullopt;
  return Vector2{cell.x, std::clamp(cell.y, viewMin.y + kMargin, viewMax.y - kMargin)};
}

bool BoardView::Draggable(Cell cell) const {
  return cell.x >= firstColumn && cell.x <= lastColumn &&
         static_cast<float>(cell.y) - 0.5f >= viewMin.y - kRowsBelowView &&
         static_cast<float>(cell.y) + 0.5f <= std::max(screenTop, viewMax.y);
}

bool BoardView::CharacterWalking() {
  GameObject* player = GameObject::Find("Player");
  auto* character = player ? player->GetComponent<CharacterController>() : nullptr;
  return character && !character->waypoints.empty();
}

std::optional<BoardView> BoardView::Read() {
  GameObject* astar = GameObject::Find("A*");
  GameObject* player = GameObject::Find("Player");
  Camera* camera = Camera::main();
  Grid* grid = astar ? astar->GetComponent<Grid>() : nullptr;
  if (!grid || !player || !camera || grid->MaxSize() <= 0) return std::nullopt;
  BoardView view;
  view.grid = GridCopy(*grid);
  view.ahead = GridCopy(*grid, kRowsAhead);
  view.character = player->transform.position().xy();
  if (auto* character = player->GetComponent<CharacterController>())
    view.characterWalking = !character->waypoints.empty();
  view.viewMin = camera->viewMin();
  view.viewMax = camera->viewMax();
  // The band of controls over the view is still screen: a held block's upper cells may pass
  // under it while the finger stays in the view.
  view.screenTop = camera->ScreenToWorldPoint({0, 0}).y;
  view.firstColumn = BoardObjects::kFirstColumn;
  view.lastColumn = BoardObjects::kFirstColumn + BoardObjects::kColumns - 1;
  view.snapNeighbours.insert(Cell::Of(view.character));
  LeaveOutMeltingIce(view, *player);
  if (GameObject* end = GameObject::Find("LevelEnd"))
    if (auto* line = end->GetComponent<CampaignLevelEnd>()) view.endRow = line->endLineY;
  for (auto& owned : Engine::Current().objects()) {
    GameObject* object = owned.get();
    if (!object || object->IsDestroying() || !object->activeInHierarchy()) continue;
    if (object->CompareTag("IceBlock")) ReadBlock(*object, view);
    Vector2 at = object->transform.position().xy();
    if (object->CompareTag("WalkableBlock") || object->CompareTag("Collectible"))
      view.snapNeighbours.insert(Cell::Of(at));
    if (object->CompareTag("FixedBlock") && view.OnScreen(Cell::Of(at)))
      view.unreachedIce.push_back(Cell::Of(at));
    if (object->GetComponent<WaterSpout>() || object->GetComponent<InvisibleBarrier>())
      view.noSnap.insert(Cell::Of(at));
    if (object->GetComponent<Star>()) view.stars.push_back(Cell::Of(at));
    if (IsFreeBlockCell(*object)) continue;  // each block's own cells are listed with it
    for (Collider2D* collider : object->GetComponents<Collider2D>()) {
      if (!IsSolid(*collider)) continue;
      view.occupied.insert(Cell::Of(at));
      break;
    }
  }
  return view;
}

}  // namespace floe
