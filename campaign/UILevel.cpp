#include "campaign/UILevel.h"

#include <algorithm>

#include "campaign/StarImages.h"
#include "platform/scene/GameObject.h"

namespace floe {

void UILevel::Awake() {
  starParent = gameObject().FindChild("Stars");
  stars = StarImages::Under(starParent.get());
}

void UILevel::SetDefault() {
  if (!level) return;
  if (levelIDText) levelIDText->SetText(std::to_string(level->ID));
  SetStars(level->Stars);
  Unlock(!level->Locked);
}

void UILevel::SetStars(int32_t count) {
  StarImages::Fill(stars, count, fullStar);
}

void UILevel::Unlock(bool unlock) {
  if (lockImage) lockImage->SetActive(!unlock);
  if (levelNumber) levelNumber->SetActive(unlock);
}

}  // namespace floe
