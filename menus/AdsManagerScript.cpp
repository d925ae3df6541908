/*
 * Starts the mobile services and grants the advertising consent, skipping both when the services
 * are already running.
 */
#include "menus/AdsManagerScript.h"

#include "menus/MobileServicesSettings.h"
#include "platform/services/Advertising.h"
#include "platform/services/MobileServices.h"

namespace floe {

void AdsManagerScript::Awake() {
  if (MobileServices::IsInitialized()) return;
  MobileServicesSettings::InitializeRuntime();
  Advertising::GrantDataPrivacyConsent();
}

}  // namespace floe
