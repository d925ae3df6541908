#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "shop/Upgrade.h"

namespace floe {

// The look of an upgrade entry beyond its two labels: one pip per level, lit up to the
// entry's level, and its buy button greyed once the entry is at its highest level. Refs are
// to the entry's own objects.
class UpgradeEntryLook : public Component {
 public:
  Ref<Upgrade> entry;
  std::vector<Ref<UIImage>> pips;
  Ref<Button> buyButton;
  Color lit{1, 1, 1, 1};
  Color unlit{1, 1, 1, 0.25f};

  void Update() override;
};

}  // namespace floe
