#include "run/InGame.h"

#include "board/IceBlock.h"
#include "character/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteBounds.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Time.h"
#include "progress/GameManager.h"
#include "run/CampaignLevelSelector.h"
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
  if (!isEndless) {
    auto* campaign = gameObject().GetComponent<CampaignLevelSelector>();
    return campaign ? campaign->selectedLevel.get() : nullptr;
  }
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

// A block counts as drawn: the union of its cells' pictures. Which blocks and pictures there
// are changes only with the scene's structure, so they are gathered again only then.
bool InGame::AnyBlockInView(GameObject& level) {
  if (&level != watchedLevel || watchedStructure != Transform::structureCount()) {
    watchedLevel = &level;
    watchedStructure = Transform::structureCount();
    iceblocks.clear();
    for (IceBlock* block : level.GetComponentsInChildren<IceBlock>())
      iceblocks.push_back({block, block->gameObject().GetComponentsInChildren<SpriteRenderer>()});
  }
  Camera* camera = Camera::main();
  if (!camera) return false;
  auto inView = [camera](const WatchedBlock& block) {
    bool first = true;
    SpriteBounds box;
    for (SpriteRenderer* sprite : block.sprites) {
      if (!sprite->enabled() || sprite->sprite.empty()) continue;
      SpriteBounds b = SpriteBounds::Of(*sprite);
      box = first ? b : box.Union(b);
      first = false;
    }
    return !first && camera->IsVisible(box.min, box.max);
  };
  if (lastInView < iceblocks.size() && inView(iceblocks[lastInView])) return true;
  for (std::size_t i = 0; i < iceblocks.size(); ++i) {
    if (i == lastInView || !inView(iceblocks[i])) continue;
    lastInView = i;
    return true;
  }
  return false;
}

void InGame::EndRunWithoutMoves() {
  // The end screen shows what the run came to, as after a fall, though no game over is raised.
  player->ShowRunEndWithoutFall();
  GameObject::Destroy(&player->gameObject());
  playerAlive = false;
  if (gameOverScreen) gameOverScreen->SetActive(true);
  // With the pause button left up, un-pausing would set time running after the game is over.
  if (pauseButton) pauseButton->SetActive(false);
  Time::SetTimeScale(0);
  RunOutcome::Current().End("no-blocks");
  player->ReportEndWithoutFall();  // once the run knows how it ended
  if (GameManager::instance) GameManager::instance->SaveProgress();
}

}  // namespace floe
