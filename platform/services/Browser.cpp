#include "platform/services/Browser.h"

#include "platform/services/MobileServicesRuntime.h"

namespace floe {

bool Browser::OpenURL(const std::string& url) {
  return MobileServicesRuntime::Get().OpenURL(url);
}

}  // namespace floe
