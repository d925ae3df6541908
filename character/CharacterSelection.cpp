#include "character/CharacterSelection.h"

#include "character/WalkAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "progress/GameManager.h"

namespace floe {

void CharacterSelection::UseDrawnLooks() {
  const std::pair<std::string*, WalkCycle*> looks[] = {{&penguin, &penguinAnimator},
                                                       {&seal, &sealAnimator},
                                                       {&vampirePenguin, &vampirePenguinAnimator},
                                                       {&yeti, &yetiAnimator},
                                                       {&polarBear, &polarBearAnimator},
                                                       {&arcticFox, &arcticFoxAnimator},
                                                       {&winterSeal, &winterSealAnimator}};
  const char* names[] = {"penguin",    "seal",       "vampire_penguin", "yeti",
                         "polar_bear", "arctic_fox", "winter_seal"};
  for (std::size_t i = 0; i < std::size(looks); ++i) {
    *looks[i].second = WalkCycle::Named(names[i]);
    *looks[i].first = looks[i].second->idle;
  }
}

// Before the first frame, so the first frame drawn already shows the chosen character.
void CharacterSelection::Start() {
  spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
  animator = gameObject().GetComponent<WalkAnimation>();
  SetCharacter();
}

void CharacterSelection::SetCharacter() {
  int32_t selected = GameManager::instance ? GameManager::instance->selectedCharacter : 0;
  const std::pair<const std::string*, const WalkCycle*> looks[] = {
      {&penguin, &penguinAnimator},
      {&seal, &sealAnimator},
      {&vampirePenguin, &vampirePenguinAnimator},
      {&yeti, &yetiAnimator},
      {&polarBear, &polarBearAnimator},
      {&arcticFox, &arcticFoxAnimator},
      {&winterSeal, &winterSealAnimator}};
  auto [sprite, cycle] = selected >= 1 && selected <= 6 ? looks[selected] : looks[0];
  if (spriteRenderer) spriteRenderer->sprite = *sprite;
  if (animator) animator->SetCycle(*cycle);
}

}  // namespace floe
