#pragma once
// The manager of a campaign level in play, on the scene object "LevelManager": counts the stars
// the character collects (the collectible with ID 11), sees the character reach the end line and
// the trigger that opens the endless mode, and runs the victory, pause and leave choices: the
// stars and the bonus fish recorded, the next level unlocked, a life spent on leaving or
// retrying an unfinished level.

#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIText.h"

namespace floe {

class GameObject;
class ICollectible;

class CampaignLevelManager : public Component {
 public:
  static constexpr int kStarID = 11;
  static constexpr int kMaxStars = 3;

  std::string levelName;  // empty for a level file played on its own
  int endLineY = 0;
  std::optional<int> unlockEndlessY;
  Ref<GameObject> victoryPanel;
  Ref<GameObject> pausePanel;
  Ref<UIText> starsText;
  Ref<UIText> victoryText;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Pause();
  void Resume();
  void Retry();
  void Leave();
  void LoadNextLevel();

  int stars() const { return stars_; }
  bool finished() const { return finished_; }
  int bonusPaid() const { return bonus_; }

 private:
  void Collected(ICollectible& collectible);
  void Win();
  // A life goes with an unfinished level that was started from the map.
  void SpendLife();

  Ref<GameObject> player_;  // the scene's "Player"
  int stars_ = 0;
  int bonus_ = 0;
  bool finished_ = false;
};

}  // namespace floe
