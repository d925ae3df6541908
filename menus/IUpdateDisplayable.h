#pragma once

namespace floe {

// A screen that refreshes its currency labels on request.
class IUpdateDisplayable {
 public:
  virtual ~IUpdateDisplayable() = default;
  virtual void UpdateDisplay() = 0;
};

}  // namespace floe
