#pragma once
#include <vector>

#include "board/Node.h"
#include "platform/core/Math.h"

namespace floe {

class Grid;

// The game's walkability grid as its next "UpdateGrid" would build it, which the bot changes
// and floods freely: the same nodes (walkability, centres, columns and rows) probed on the
// board as it is now at the grid object's current height, the same neighbour order and the
// same node lookup, so that board/Flood.h runs on it exactly as on the rebuilt grid.
class GridCopy {
 public:
  GridCopy() = default;
  // Probes the board now, with the grid's mask and window. With `rowsAbove` the window reaches
  // that many rows higher, as the bot's look ahead: the start node is still the one the game's
  // lookup would give, so the flood's rows count from the same bottom row.
  explicit GridCopy(const Grid& grid, int rowsAbove = 0);

  int gridSizeX = 0;
  int gridSizeY = 0;
  int MaxSize() const { return gridSizeX * gridSizeY; }

  Node* NodeAt(int x, int y) const;
  // The node whose centre is this whole-number world cell, or null outside the window.
  Node* NodeAtCell(Vector2 cell) const;
  // The node the game's grid would start a search from for a character at `worldPos`.
  Node* NodeFromWorldPoint(Vector2 worldPos) const;
  template <class Visit>
  void ForEachNeighbour(const Node& node, Visit&& visit) const {
    if (Node* n = NodeAt(node.gridX - 1, node.gridY)) visit(*n);
    if (Node* n = NodeAt(node.gridX + 1, node.gridY)) visit(*n);
    if (Node* n = NodeAt(node.gridX, node.gridY - 1)) visit(*n);
    if (Node* n = NodeAt(node.gridX, node.gridY + 1)) visit(*n);
  }
  // Fresh search fields on every node, as the game's rebuild gives them.
  void ResetSearch();

 private:
  int gameRows_ = 0;  // the game's own window, which the node lookup maps onto
  Vector2 gridWorldSize_;
  float gridY_ = 0;  // the grid object's height, which the node lookup measures rows from
  Vector2 firstCentre_;
  float nodeDiameter_ = 1;
  // [x * gridSizeY + y]; mutable because a flood writes parents through a const view.
  mutable std::vector<Node> nodes_;
};

}  // namespace floe
