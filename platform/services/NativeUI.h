#pragma once
#include <functional>
#include <string>

#include "platform/scene/DeferredCallbacks.h"
#include "platform/services/MobileServicesRuntime.h"

namespace floe {

// The platform's own alert and toast.
class NativeUI {
 public:
  // A modal alert with two buttons; `onComplete` gets the pressed button's index (0 for the
  // first) once, after the player has answered, while `owner` (if given) still exists.
  static void ShowTwoButtonAlert(const std::string& title, const std::string& message,
                                 const std::string& firstButton, const std::string& secondButton,
                                 std::function<void(int)> onComplete, CallbackOwner owner = {});
  static void ShowToast(const std::string& message, ToastLength length = ToastLength::Short);
};

}  // namespace floe
