#include "platform/services/Browser.h"

#include "platform/services/MobileServicesRuntime.h"

namespace floe {
namespace {
MobileServicesRuntime& Runtime() {
  return MobileServicesRuntime::Get();
}
}  // namespace

bool Browser::OpenURL(const std::string& url) {
  return Runtime().OpenURL(url);
}

}  // namespace floe
