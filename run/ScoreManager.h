#pragma once
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIText.h"

namespace floe {

// The distance climbed, in whole metres: "42m" during the run and the plain number on the
// game-over screen. The labels keep their last values once the character is not alive.
class ScoreManager : public Component {
 public:
  Ref<GameObject> player;  // "Player", found before the first frame
  Ref<UIText> finalScore;
  Ref<UIText> inGameScore;
  int score = 0;
  int scoreMultiplier = 0;  // the player's upgrade level; the score does not use it

  void Start() override;
  void Update() override;
};

}  // namespace floe
