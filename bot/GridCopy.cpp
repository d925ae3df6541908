#include "bot/GridCopy.h"

#include <algorithm>
#include <cmath>

#include "board/Grid.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace floe {

GridCopy::GridCopy(const Grid& grid, int rowsAbove)
    : gridSizeX(std::max(grid.gridSizeX, 0)),
      gridSizeY(std::max(grid.gridSizeY, 0) + std::max(rowsAbove, 0)),
      gameRows_(std::max(grid.gridSizeY, 0)),
      gridWorldSize_(grid.gridWorldSize),
      gridY_(grid.transform().position().y),
      nodeDiameter_(grid.nodeDiameter) {
  // Laid out where the grid object stands now and probed on the board as it is now: the grid
  // object may have risen since the last build, and the snap the bot plans for rebuilds there.
  float radius = grid.nodeRadius;
  Vector2 bottomLeft = grid.transform().position().xy() - gridWorldSize_ / 2;
  firstCentre_ = bottomLeft + Vector2(radius, radius);
  std::vector<Collider2D*> hits;
  PhysicsWorld::Current().OverlapPointLattice(firstCentre_, nodeDiameter_, gridSizeX, gridSizeY,
                                              grid.walkableMask, hits);
  nodes_.reserve(static_cast<std::size_t>(MaxSize()));
  for (int x = 0; x < gridSizeX; ++x) {
    for (int y = 0; y < gridSizeY; ++y) {
      Collider2D* hit = hits[static_cast<std::size_t>(x * gridSizeY + y)];
      bool walkable = hit && Grid::IsWalkableTag(hit->syncedBodyOwnerOrSelf());
      Vector2 centre = firstCentre_ + Vector2(static_cast<float>(x) * nodeDiameter_,
                                              static_cast<float>(y) * nodeDiameter_);
      nodes_.emplace_back(walkable, centre, x, y);
    }
  }
}

Node* GridCopy::NodeAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= gridSizeX || y >= gridSizeY) return nullptr;
  return &nodes_[static_cast<std::size_t>(x * gridSizeY + y)];
}

Node* GridCopy::NodeAtCell(Vector2 cell) const {
  if (nodeDiameter_ <= 0) return nullptr;
  int x = static_cast<int>(std::lround((cell.x - firstCentre_.x) / nodeDiameter_));
  int y = static_cast<int>(std::lround((cell.y - firstCentre_.y) / nodeDiameter_));
  Node* node = NodeAt(x, y);
  if (!node || Vector2::Distance(node->worldPosition, cell) > nodeDiameter_ / 4) return nullptr;
  return node;
}

Node* GridCopy::NodeFromWorldPoint(Vector2 worldPos) const {
  if (gridSizeX <= 0 || gridSizeY <= 0) return nullptr;
  float px = Mathf::Clamp01((worldPos.x + gridWorldSize_.x / 2) / gridWorldSize_.x);
  float py = Mathf::Clamp01((worldPos.y - gridY_ + gridWorldSize_.y / 2) / gridWorldSize_.y);
  return NodeAt(Mathf::RoundToInt(static_cast<float>(gridSizeX - 1) * px),
                Mathf::RoundToInt(static_cast<float>(gameRows_ - 1) * py));
}

void GridCopy::ResetSearch() {
  for (Node& n : nodes_) n = Node(n.walkable, n.worldPosition, n.gridX, n.gridY);
}

}  // namespace floe
