#pragma once
#include <vector>

#include "board/Node.h"

namespace floe {

// Whatever walks the path the search hands out (the character): the board knows it only by this.
class IPathFollower {
 public:
  virtual ~IPathFollower() = default;
  // The nodes from the one after the start to the target, in walking order; the nodes belong
  // to the grid and live until its next rebuild.
  virtual void SetPath(const std::vector<Node*>& path) = 0;
};

}  // namespace floe
