#pragma once
// The measurable part of a quest: a counter that moves towards a required amount and marks
// itself completed once it gets there. Each kind listens to one game event.

#include <cstdint>
#include <optional>
#include <string>

namespace floe {

class Goal {
 public:
  Goal(std::string description, bool completed, int32_t currentAmount, int32_t requiredAmount);
  virtual ~Goal() = default;

  // The class name the goal is saved under.
  virtual const char* ClassName() const = 0;
  // Subscribes the goal to its event; each kind overrides it.
  virtual void Init() {}

  int32_t CurrentAmount() const { return currentAmount; }
  // Changes the amount only while the requirement has not been reached, so a reached goal keeps
  // the first amount that reached it.
  void SetCurrentAmount(int32_t value);
  void Evaluate();
  void Complete() { Completed = true; }

  std::optional<std::string> Description;  // null in some saved files, and kept so
  bool Completed = false;
  int32_t RequiredAmount = 0;

 protected:
  int32_t currentAmount = 0;
};

}  // namespace floe
