#pragma once

namespace floe {

// A free block as a run's guide sees it: whether it can still be snapped (false once it has
// been placed on the board).
class ISnappable {
 public:
  virtual ~ISnappable() = default;
  virtual bool CanSnap() const = 0;
};

}  // namespace floe
