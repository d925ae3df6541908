#pragma once
// One button of the campaign map: the level's number, its stars and a lock.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "progress/Level.h"

namespace floe {

class GameObject;

class UILevel : public Component {
 public:
  std::shared_ptr<Level> level;  // shared with the level progression's list
  Ref<UIText> levelIDText;
  Ref<GameObject> lockImage;    // shown while the level is locked
  Ref<GameObject> levelNumber;  // shown once it is unlocked
  std::string emptyStar;
  std::string fullStar;

  // Finds the star images under the child "Stars".
  void Awake() override;

  // Draws the button from `level`: number, stars, lock.
  void SetDefault();
  // The first `stars` images show a full star; the others keep their picture.
  void SetStars(int32_t stars);
  void Unlock(bool unlock);

  const std::vector<Ref<UIImage>>& Stars() const { return stars; }

 private:
  Ref<GameObject> starParent;
  std::vector<Ref<UIImage>> stars;
};

}  // namespace floe
