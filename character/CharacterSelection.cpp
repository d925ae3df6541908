#include "character/CharacterSelection.h"

#include "character/WalkAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "progress/GameManager.h"

namespace floe {

std::array<CharacterSelection::Look, 7> CharacterSelection::Looks() {
  return {{{&penguin, &penguinAnimator},
           {&seal, &sealAnimator},
           {&vampirePenguin, &vampirePenguinAnimator},
           {&yeti, &yetiAnimator},
           {&polarBear, &polarBearAnimator},
           {&arcticFox, &arcticFoxAnimator},
           {&winterSeal, &winterSealAnimator}}};
}

void CharacterSelection::UseDrawnLooks() {
  const char* names[] = {"penguin",    "seal",       "vampire_penguin", "yeti",
                         "polar_bear", "arctic_fox", "winter_seal"};
  auto looks = Looks();
  for (std::size_t i = 0; i < looks.size(); ++i) {
    *looks[i].cycle = WalkCycle::Named(names[i]);
    *looks[i].sprite = looks[i].cycle->idle;
  }
}

// Before the first frame, so the first frame drawn already shows the chosen character.
void CharacterSelection::Start() {
  spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
  animator = gameObject().GetComponent<WalkAnimation>();
  SetCharacter();
}

void CharacterSelection::SetCharacter() {
  // Never a locked character, whichever way the run was started.
  int32_t selected = GameManager::instance ? GameManager::instance->PlayedCharacter() : 0;
  auto looks = Looks();
  const Look& look = selected >= 1 && selected <= 6 ? looks[selected] : looks[0];
  if (spriteRenderer) spriteRenderer->sprite = *look.sprite;
  if (animator) animator->SetCycle(*look.cycle);
}

}  // namespace floe
