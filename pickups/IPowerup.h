#pragma once

namespace floe {

// A timed powerup pickup (fish magnet 10, fish doubler 11, time freeze 12).
class IPowerup {
 public:
  virtual ~IPowerup() = default;
  virtual int ID() const = 0;
  virtual void ActivatePowerup() = 0;
};

}  // namespace floe
