#include "menus/MobileServicesSettings.h"

#include "platform/MobileServices.h"

namespace floe {

void MobileServicesSettings::Apply() {
  MobileServices::DeclareLeaderboard(kMaxDistanceLeaderboard, kMaxDistanceLeaderboardId);
}

void MobileServicesSettings::InitializeRuntime() {
  Apply();
  MobileServices::Init();
}

}  // namespace floe
