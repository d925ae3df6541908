#pragma once
#include <array>
#include <string>

#include "character/WalkCycle.h"
#include "platform/scene/Component.h"

namespace floe {

class SpriteRenderer;
class WalkAnimation;

// The run-time look of the character: the picture and walking animation of the character
// selected on the main screen (`GameManager::selectedCharacter`, by index 0 to 6), or of the last
// unlocked one chosen while a locked one is selected (`GameManager::PlayedCharacter`). It sits on
// the object "Player" beside the sprite drawer and the walking animation, which it finds there.
class CharacterSelection : public Component {
 public:
  std::string penguin, seal, vampirePenguin, yeti, polarBear, arcticFox, winterSeal;
  WalkCycle penguinAnimator, sealAnimator, vampirePenguinAnimator, yetiAnimator, polarBearAnimator,
      arcticFoxAnimator, winterSealAnimator;

  // The seven characters' own pictures, as drawn under assets/sprites.
  void UseDrawnLooks();

  void Start() override;
  // Applies the selected character's look: indexes 1 to 6 their own, anything else the penguin.
  void SetCharacter();

 private:
  // The seven (picture, animation) pairs in character order.
  struct Look {
    std::string* sprite;
    WalkCycle* cycle;
  };
  std::array<Look, 7> Looks();
  SpriteRenderer* spriteRenderer = nullptr;  // not owned: components of this same object
  WalkAnimation* animator = nullptr;
};

}  // namespace floe
