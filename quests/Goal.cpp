#include "quests/Goal.h"

namespace floe {

Goal::Goal(std::string description, bool completed, int32_t currentAmount, int32_t requiredAmount)
    : Description(std::move(description)),
      Completed(completed),
      RequiredAmount(requiredAmount),
      currentAmount(currentAmount) {}

void Goal::SetCurrentAmount(int32_t value) {
  if (currentAmount < RequiredAmount) currentAmount = value;
}

void Goal::Evaluate() {
  if (currentAmount >= RequiredAmount) Completed = true;
}

}  // namespace floe
