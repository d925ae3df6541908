#pragma once
#include <string>
#include <vector>

#include "character/WalkCycle.h"
#include "platform/scene/Component.h"

namespace floe {

class SpriteRenderer;

// The character's walking animation: while enabled it cycles the walk frames on the object's
// sprite; disabled, it shows the idle picture.
class WalkAnimation : public Component {
 public:
  std::string idleSprite = "penguin_idle.svg";
  std::vector<std::string> walkSprites = {"penguin_walk_0.svg", "penguin_walk_1.svg",
                                          "penguin_walk_2.svg", "penguin_walk_3.svg"};
  float framesPerSecond = 8;

  // Takes another character's pictures; shows its idle picture while not walking.
  void SetCycle(const WalkCycle& cycle);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Show(const std::string& sprite);
  float elapsed_ = 0;
};

}  // namespace floe
