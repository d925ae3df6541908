#include "shop/Cost.h"

namespace floe {

Cost::Cost(Type type, int32_t value) {
  switch (type) {
    case fish:
      fish_ = value;
      break;
    case gFish:
      gFish_ = value;
      break;
    case specialCurrency:
      specialCurrency_ = value;
      break;
  }
}

int32_t Cost::GetCost() const {
  if (fish_ != 0) return fish_;
  if (gFish_ != 0) return gFish_;
  if (specialCurrency_ != 0) return specialCurrency_;
  return -1;
}

Cost::Type Cost::GetCurrency() const {
  if (fish_ != 0) return fish;
  if (gFish_ != 0) return gFish;
  return specialCurrency;
}

}  // namespace floe
