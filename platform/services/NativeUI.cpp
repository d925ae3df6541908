#include "platform/services/NativeUI.h"

#include "platform/services/MobileServicesRuntime.h"

namespace floe {

void NativeUI::ShowTwoButtonAlert(const std::string& title, const std::string& message,
                                  const std::string& firstButton, const std::string& secondButton,
                                  std::function<void(int)> onComplete, CallbackOwner owner) {
  MobileServicesRuntime::Get().ShowTwoButtonAlert(title, message, firstButton, secondButton,
                                                  std::move(onComplete), std::move(owner));
}

void NativeUI::ShowToast(const std::string& message, ToastLength length) {
  MobileServicesRuntime::Get().ShowToast(message, length);
}

}  // namespace floe
