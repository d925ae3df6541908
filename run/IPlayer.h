#pragma once

namespace floe {

// The character as the end-of-run listeners see it: the payload of the event bus's game over,
// declared beside the bus so that every listener can read it; the character implements it.
class IPlayer {
 public:
  virtual ~IPlayer() = default;
  // Whole-number height reached, set when the character dies.
  virtual int Distance() const = 0;
  virtual void SetDistance(int distance) = 0;
  virtual void Die() = 0;
};

}  // namespace floe
