#pragma once

namespace floe {

// What an oil spill slows down (the character): the board knows it only by this.
class ISlowable {
 public:
  virtual ~ISlowable() = default;
  // Walks at `factor` times its speed for `seconds` of game time.
  virtual void ApplySpeedDebuff(float factor, float seconds) = 0;
};

}  // namespace floe
