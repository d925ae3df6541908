#pragma once
#include <vector>

#include "board/Heap.h"
#include "board/Node.h"

namespace floe {

// The flood both searches run: from `start` over walkable nodes, four neighbours a node in the
// grid's order, with the heap as the open set. Since no search writes costs, all nodes compare
// equal and the heap hands them out as the start first, then always slot 0, which each removal
// refills with the most recently added node still waiting; the character's route depends on
// that order. Works on the game's grid and on a planner's copy of it alike: `GridT` offers
// MaxSize(), gridSizeY and ForEachNeighbour(node, visit).
//
// `touch(node)` is called for each removed node and for each neighbour found (the re-tag of
// the game). With `findTarget` the result is the first discovered node of the highest row
// above 0, or `start`; without, `start`. Parents are written as the game writes them.
template <class GridT, class Touch>
Node& Flood(const GridT& grid, Node& start, bool findTarget, Touch&& touch) {
  Heap<Node> openSet(grid.MaxSize());
  std::vector<char> closed(static_cast<std::size_t>(grid.MaxSize()), 0);
  auto slot = [&grid](const Node& n) {
    return static_cast<std::size_t>(n.gridX * grid.gridSizeY + n.gridY);
  };
  openSet.Add(start);
  Node* target = &start;
  int bestRow = 0;
  while (openSet.Count() > 0) {
    Node& node = openSet.RemoveFirst();
    closed[slot(node)] = 1;
    touch(node);
    grid.ForEachNeighbour(node, [&](Node& neighbour) {
      if (!neighbour.walkable || closed[slot(neighbour)]) return;
      touch(neighbour);
      neighbour.parent = &node;
      if (findTarget && neighbour.gridY > bestRow) {
        target = &neighbour;
        bestRow = neighbour.gridY;
      }
      if (!openSet.Contains(neighbour)) openSet.Add(neighbour);
    });
  }
  return *target;
}

// The nodes from the one after `start` to `end`, following parents back (a missing link ends
// the walk rather than looping).
inline std::vector<Node*> Retrace(Node& start, Node& end) {
  std::vector<Node*> path;
  for (Node* current = &end; current && current != &start; current = current->parent)
    path.push_back(current);
  return {path.rbegin(), path.rend()};
}

}  // namespace floe
