#include "shop/UpgradeEntryLook.h"

namespace floe {

void UpgradeEntryLook::Update() {
  Upgrade* upgrade = entry.get();
  if (!upgrade) return;
  for (std::size_t i = 0; i < pips.size(); ++i)
    if (UIImage* pip = pips[i].get())
      pip->color = static_cast<int64_t>(i) < upgrade->level ? lit : unlit;
  if (Button* button = buyButton.get()) button->interactable = upgrade->level < upgrade->maxLevel;
}

}  // namespace floe
