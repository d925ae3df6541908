#include "run/MotionSetting.h"

#include "platform/io/Settings.h"

namespace floe {

bool MotionSetting::Reduced() {
  return Settings::GetInt(kKey) != 0;
}

void MotionSetting::SetReduced(bool reduced) {
  Settings::SetInt(kKey, reduced ? 1 : 0);
}

}  // namespace floe
