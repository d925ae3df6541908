#pragma once

namespace floe {

// A pickup that the character collects (fish 0, snowflake 1, star 11, candy 1000).
class ICollectible {
 public:
  virtual ~ICollectible() = default;
  virtual int ID() const = 0;
  virtual void Collect() = 0;
};

}  // namespace floe
