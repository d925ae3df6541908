#pragma once

namespace floe {

// A screen that shows the player's balances: it reads them again and refreshes its labels.
class IUpdateDisplayable {
 public:
  virtual ~IUpdateDisplayable() = default;
  virtual void UpdateDisplay() = 0;
};

}  // namespace floe
