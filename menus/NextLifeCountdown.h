#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"

namespace floe {

class IUpdateDisplayable;

// The time until the next life ("+1 in 12:34"), counted down every frame from the same clock
// and time stamp as the progress store's regeneration. When it runs out the store gives the
// life at once, by its own rule, and the screen's labels are refreshed. Labels are the scene's.
class NextLifeCountdown : public Component {
 public:
  TextLabel* timer = nullptr;
  // Where the screen writes the lives itself (`UpdateDisplay`), this is left empty; otherwise
  // the bare count is written here every frame.
  TextLabel* lives = nullptr;
  // The screen whose labels show the lives; a component of the same scene, so it lives as long
  // as this one.
  IUpdateDisplayable* screen = nullptr;

  void Update() override;

  // The timer's text for the given store values at tick count `now`: "Full" while nothing
  // regenerates (more than 4 lives, as the store counts, or the ceiling reached).
  static std::string TimerText(int32_t lives, int32_t maxLives, uint64_t assignedTicks,
                               int64_t nowTicks, float msNewLifeTime);
};

}  // namespace floe
