#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"

namespace floe {

// The player's lives and the time until the next one ("+1 in 12:34"), counted down every
// frame from the same clock and time stamp as the progress store's regeneration. Lives are
// only added when the progress store starts, so a countdown that has run out says the life
// comes with the next start. Labels are the scene's.
class NextLifeCountdown : public Component {
 public:
  TextLabel* lives = nullptr;
  TextLabel* timer = nullptr;

  void Update() override;

  // The timer's text for the given store values at tick count `now`: "Full" while nothing
  // regenerates (more than 4 lives, as the store counts, or the ceiling reached).
  static std::string TimerText(int32_t lives, int32_t maxLives, uint64_t assignedTicks,
                               int64_t nowTicks, float msNewLifeTime);
};

}  // namespace floe
