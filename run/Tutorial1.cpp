#include "run/Tutorial1.h"

namespace floe {

void Tutorial1::Update() {
  if (AnyFingerTouches()) Next(tutorial2);
}

}  // namespace floe
