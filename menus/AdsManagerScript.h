#pragma once
#include "platform/scene/Component.h"

namespace floe {

// Starts the mobile-services runtime when it is created, and only then grants the consent for
// advertising. The consent does not depend on the main screen's stored terms consent.
class AdsManagerScript : public Component {
 public:
  void Awake() override;
};

}  // namespace floe
