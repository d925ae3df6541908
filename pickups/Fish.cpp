#include "pickups/Fish.h"

namespace floe {

void Fish::AddMultiplier() {
  if (doubleFish)
    fishMultiplier = (fishMultiplier / 2 + 1) * 2;
  else
    fishMultiplier += 1;
}

void Fish::DoubleFish() {
  fishMultiplier *= 2;
  doubleFish = true;
}

void Fish::ResetDoubleFish() {
  doubleFish = false;
  fishMultiplier /= 2;
}

}  // namespace floe
