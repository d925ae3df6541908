#pragma once

namespace floe {

// A screen that shows currency counters: UpdateDisplay() refreshes them after another
// component has changed a balance.
class IUpdateDisplayable {
 public:
  virtual ~IUpdateDisplayable() = default;
  virtual void UpdateDisplay() = 0;
};

}  // namespace floe
