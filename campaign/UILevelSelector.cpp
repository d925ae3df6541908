#include "campaign/UILevelSelector.h"

#include <algorithm>

#include "campaign/StarImages.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "progress/LevelController.h"

namespace floe {

void UILevelSelector::Awake() {
  if (GameObject* holder = GameObject::Find("LevelController"))
    levelController = holder->GetComponent<LevelController>();
  if (LevelStartPanel) stars = StarImages::Under(LevelStartPanel->FindChild("Stars"));
}

void UILevelSelector::Start() {
  if (!levelController) return;
  const LevelList& levels = levelController->levels;
  // A map drawn with fewer buttons than levels shows the first ones only.
  std::size_t shown = std::min(levels.size(), levelList.size());
  for (std::size_t i = 0; i < shown; ++i) {
    UILevel* button = levelList[i].get();
    if (!button || !levels[i]) continue;
    button->level = levels[i];
    button->SetDefault();
    if (auto* click = button->gameObject().GetComponent<Button>())
      click->onClick.AddListener([this, level = levels[i]] { SelectLevel(level); });
  }
}

void UILevelSelector::SelectLevel(const std::shared_ptr<Level>& level) {
  if (level->Locked) {
    Debug::Log("Level Locked");
    return;
  }
  Debug::Log("Go to level" + std::to_string(level->ID));
  if (levelText) levelText->SetText("Level " + std::to_string(level->ID));
  StarImages::Fill(stars, static_cast<int>(stars.size()), emptyStar);
  StarImages::Fill(stars, level->Stars, fullStar);
  if (!PlayButton) return;
  PlayButton->onClick.RemoveAllListeners();
  // A level saved without a name (null) is looked up as "" and so not found.
  PlayButton->onClick.AddListener([this, name = level->LevelName.value_or("")] {
    if (levelController) levelController->StartLevel(name);
  });
}

}  // namespace floe
