#include "run/Tutorial6.h"

#include "platform/scene/Time.h"

namespace floe {

void Tutorial6::Start() {
  time = Time::time();
}

void Tutorial6::Update() {
  if (Time::time() - time > kShownFor && AnyFingerTouches()) Next(tutorialEnd);
}

}  // namespace floe
