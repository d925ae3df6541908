#pragma once
// A campaign level's end line, on the scene object "LevelEnd": counts the stars collected (the
// collectible with ID 11) and, once the character stands on its row, records the level (stars,
// the next level unlocked, the new stars' bonus in fish), shows the victory screen and writes
// both save files.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace floe {

class GameObject;
class ICollectible;

class CampaignLevelEnd : public Component {
 public:
  static constexpr int kStarID = 11;

  int32_t starsCollected = 0;
  int endLineY = 0;                 // the row of the end line
  std::string levelName;            // the selected level; empty for a level file played on its own
  Ref<GameObject> victoryScreen;    // child "Victory" of "GameUI"
  std::vector<Ref<UIImage>> stars;  // under the victory box's child "Stars"
  std::string emptyStar;
  std::string fullStar;
  std::shared_ptr<AudioClip> winningAudio;  // played as the end line is reached
  Ref<UIText> fishText;
  Ref<UIText> starsText;  // the run's stars counter, "N / 3"

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool reached() const { return reached_; }
  int32_t bonus() const { return bonus_; }

 private:
  void CountStar(ICollectible& collectible);
  void Reach();

  Ref<GameObject> player_;  // the scene's "Player"
  bool reached_ = false;
  int32_t bonus_ = 0;
};

}  // namespace floe
