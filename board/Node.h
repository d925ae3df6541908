#pragma once
#include "board/IHeapItem.h"
#include "platform/core/Math.h"

namespace floe {

// One cell of the walkability grid. Nodes are made afresh by every grid build, so a node of an
// earlier build must not be used after the next rebuild.
class Node : public IHeapItem<Node> {
 public:
  Node(bool walkable, Vector2 worldPosition, int gridX, int gridY)
      : walkable(walkable), worldPosition(worldPosition), gridX(gridX), gridY(gridY) {}

  bool walkable;
  Vector2 worldPosition;
  int gridX;
  int gridY;
  int yDistance = 0;
  int gCost = 0;
  int hCost = 0;
  Node* parent = nullptr;

  int fCost() const { return gCost + hCost; }
  int HeapIndex() const override { return heapIndex; }
  void SetHeapIndex(int index) override { heapIndex = index; }
  // Lower costs stand nearer the root: the comparison of fCost (then hCost) is negated.
  int CompareTo(const Node& nodeToCompare) const override;

 private:
  int heapIndex = 0;
};

}  // namespace floe
