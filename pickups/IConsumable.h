#pragma once

namespace floe {

// A consumable dragged onto the board (extra block 0, bomb 1, teleport 2).
class IConsumable {
 public:
  virtual ~IConsumable() = default;
  virtual int ID() const = 0;
  virtual int Count() const = 0;
  virtual void SetCount(int count) = 0;
  virtual void Use() = 0;
  virtual void Add(int amount) = 0;
  virtual void UpdateDisplay() = 0;
};

}  // namespace floe
