#pragma once
// The campaign map's level buttons and its level-start panel: each button selects its level,
// and the panel's play button starts the level selected last.

#include <memory>
#include <string>
#include <vector>

#include "campaign/UILevel.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "progress/Level.h"

namespace floe {

class GameObject;
class LevelController;

class UILevelSelector : public Component {
 public:
  Ref<GameObject> LevelStartPanel;      // its child "Stars" holds the panel's three star images
  std::vector<Ref<UILevel>> levelList;  // one button per level, in level order
  std::string fullStar;
  std::string emptyStar;
  Ref<Button> PlayButton;
  Ref<UIText> levelText;

  // Finds the level progression on "LevelController" and the panel's stars.
  void Awake() override;
  // Gives each button its level and binds its click to SelectLevel.
  void Start() override;

  void SelectLevel(const std::shared_ptr<Level>& level);

  const std::vector<Ref<UIImage>>& PanelStars() const { return stars; }

 private:
  Ref<LevelController> levelController;
  std::vector<Ref<UIImage>> stars;
};

}  // namespace floe
