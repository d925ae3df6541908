#include "menus/AdsManagerScript.h"

#include "platform/MobileServices.h"

namespace floe {

void AdsManagerScript::Awake() {
  if (MobileServices::IsInitialized()) return;
  MobileServices::Init();
  Advertising::GrantDataPrivacyConsent();
}

}  // namespace floe
