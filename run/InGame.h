#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace floe {

class CharacterController;
class IceBlock;
class SpriteRenderer;

// The run state on the object "InGame": the two class-wide run flags that everybody reads, and
// the end of the run when no ice block of the current level is left in the camera's view. The
// current level is the endless track's chunk (`LevelSelector`) or the campaign level
// (`CampaignLevelSelector`) beside it; a board with neither has nothing to run out of.
class InGame : public Component {
 public:
  // The character is alive and the run goes on.
  static inline bool playerAlive = true;
  // The pause screen is up; touches are ignored.
  static inline bool gamePaused = false;

  Ref<CharacterController> player;
  Ref<GameObject> gameOverScreen;  // shown when the run ends here
  Ref<GameObject> pauseButton;     // hidden when the run ends here, so nothing un-pauses it
  bool isTutorial = false;
  bool isEndless = false;

  void Start() override;
  void Update() override;

  bool MovesLeft() const { return movesLeft; }

 private:
  GameObject* CurrentLevel() const;
  bool AnyBlockInView(GameObject& level);
  void EndRunWithoutMoves();

  bool movesLeft = true;
  // The level's blocks with their pictures, as of the structure count watchedStructure of the
  // level watchedLevel; not owned, valid while that count holds.
  struct WatchedBlock {
    IceBlock* block;
    std::vector<SpriteRenderer*> sprites;
  };
  std::vector<WatchedBlock> iceblocks;
  const GameObject* watchedLevel = nullptr;
  std::uint64_t watchedStructure = 0;
  // The block last found in view, asked first: it is most often still there.
  std::size_t lastInView = 0;
};

}  // namespace floe
