#include "bot/GridCopy.h"

#include <cmath>

#include "board/Grid.h"

namespace floe {

GridCopy::GridCopy(const Grid& grid)
    : gridSizeX(grid.gridSizeX),
      gridSizeY(grid.gridSizeY),
      gridWorldSize_(grid.gridWorldSize),
      gridY_(grid.transform().position().y),
      nodeDiameter_(grid.nodeDiameter) {
  nodes_.reserve(static_cast<std::size_t>(std::max(MaxSize(), 0)));
  for (int x = 0; x < gridSizeX; ++x) {
    for (int y = 0; y < gridSizeY; ++y) {
      const Node& n = *grid.NodeAt(x, y);
      nodes_.emplace_back(n.walkable, n.worldPosition, x, y);
    }
  }
  if (!nodes_.empty()) firstCentre_ = nodes_.front().worldPosition;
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
                Mathf::RoundToInt(static_cast<float>(gridSizeY - 1) * py));
}

void GridCopy::ResetSearch() {
  for (Node& n : nodes_) n = Node(n.walkable, n.worldPosition, n.gridX, n.gridY);
}

}  // namespace floe
