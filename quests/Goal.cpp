/*
 * Holds the counting rules goals share: SetCurrentAmount leaves Completed alone, so a handler
 * calls Evaluate after it.
 */
#include "quests/Goal.h"

#include <algorithm>
#include <limits>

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
  // Completed is never cleared here, so a goal loaded as completed stays so even with a lower
  // amount.
  if (currentAmount >= RequiredAmount) Completed = true;
}

int32_t Goal::AmountPlus(int64_t step) const {
  // Summed in 64 bits, so 2147483647 plus 1 clamps back to 2147483647 instead of overflowing.
  int64_t sum = static_cast<int64_t>(currentAmount) + step;
  sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(sum);
}

}  // namespace floe
