#pragma once

namespace floe {

// The screen that holds the character carousel, as the carousel's button sees it: the
// currency counters to refresh after an unlock, and the start choice its play button opens.
class ICarouselScreen {
 public:
  virtual ~ICarouselScreen() = default;
  virtual void UpdateDisplay() = 0;
  virtual void DisplayOptions() = 0;
};

}  // namespace floe
