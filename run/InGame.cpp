#include "run/InGame.h"

#include "board/IceBlock.h"
#include "character/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteBounds.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Time.h"
#include "progress/GameManager.h"
#include "run/LevelSelector.h"
#include "run/RunOutcome.h"

namespace floe {

void InGame::Start() {
  gamePaused = false;
  playerAlive = true;
  if (GameObject* object = GameObject::Find("Player"))
    player = object->GetComponent<CharacterController>();
}

GameObject* InGame::CurrentLevel() const {
  if (!isEndless) return currentLevel.get();
  auto* selector = gameObject().GetComponent<LevelSelector>();
  return selector ? selector->ThisLevel() : nullptr;
}

void InGame::Update() {
  if (isTutorial) return;
  // A board without a level to play (the sandbox) has nothing to run out of.
  GameObject* level = CurrentLevel();
  if (!level) return;
  movesLeft = AnyBlockInView(*level);
  // Once the character is gone the run has ended: a retry sets playerAlive before this scene's
  // last frame, and ending again then would freeze the next run at time scale 0.
  if (playerAlive && !movesLeft && player) EndRunWithoutMoves();
}

// A block counts as drawn: the union of its cells' pictures.
bool InGame::AnyBlockInView(GameObject& level) {
  iceblocks = level.GetComponentsInChildren<IceBlock>();
  Camera* camera = Camera::main();
  bool any = false;
  for (IceBlock* block : iceblocks) {
    if (any) break;  // one is enough; the rest need not be measured
    auto sprites = block->gameObject().GetComponentsInChildren<SpriteRenderer>();
    bool first = true;
    SpriteBounds box;
    for (SpriteRenderer* sprite : sprites) {
      if (!sprite->enabled() || sprite->sprite.empty()) continue;
      SpriteBounds b = SpriteBounds::Of(*sprite);
      box = first ? b : box.Union(b);
      first = false;
    }
    if (!first && camera && camera->IsVisible(box.min, box.max)) any = true;
  }
  return any;
}

void InGame::EndRunWithoutMoves() {
  GameObject::Destroy(&player->gameObject());
  playerAlive = false;
  if (gameOverScreen) gameOverScreen->SetActive(true);
  // With the pause button left up, un-pausing would set time running after the game is over.
  if (pauseButton) pauseButton->SetActive(false);
  Time::SetTimeScale(0);
  RunOutcome::End("no-blocks");
  if (GameManager::instance) GameManager::instance->SaveProgress();
}

}  // namespace floe
