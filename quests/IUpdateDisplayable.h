#pragma once

namespace floe {

// A screen that shows currency counters: UpdateDisplay() refreshes them after another
// component has changed a balance. Declared here, in the lowest folder that calls it (the quest
// panel refreshes its screen after paying a reward); the screens implement it.
class IUpdateDisplayable {
 public:
  virtual ~IUpdateDisplayable() = default;
  virtual void UpdateDisplay() = 0;
};

}  // namespace floe
