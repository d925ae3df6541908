#include "menus/MobileServicesSettings.h"

#include "platform/services/MobileServices.h"

namespace floe {

void MobileServicesSettings::Apply() {
  MobileServices::DeclareLeaderboard(kMaxDistanceLeaderboard, kMaxDistanceLeaderboardId);
}

void MobileServicesSettings::InitializeRuntime() {
  Apply();
  MobileServices::Init();
}

}  // namespace floe
