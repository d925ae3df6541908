#pragma once

namespace floe {

// Something on the board that the bomb removes.
class IDestructable {
 public:
  virtual ~IDestructable() = default;
  virtual void DestroySelf() = 0;
};

}  // namespace floe
