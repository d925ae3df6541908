/*
 * Ranks search nodes for the heap: an fCost of 5 against 7 gives 1, and equal totals fall to
 * hCost.
 */
#include "board/Node.h"

namespace floe {
namespace {
int Compare(int a, int b) {
  return (a > b) - (a < b);
}
}  // namespace

int Node::CompareTo(const Node& nodeToCompare) const {
  int compare = Compare(fCost(), nodeToCompare.fCost());
  if (compare == 0) compare = Compare(hCost, nodeToCompare.hCost);
  return -compare;
}

}  // namespace floe
