#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/services/leaderboard/LeaderboardStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIText.h"
#include "quests/IUpdateDisplayable.h"

namespace floe {

class ICollectible;
class IPlayer;

// The endless run's screen on the object "UIManager": the run's fish and multiplier, pause,
// the run's single sound switch (effects and music together), and the game-over panel filled
// from the end-of-run event, with the best distance sent to the leaderboard "Max Distance"
// when it beats the stored one.
class EndlessGameUIManager : public Component, public IUpdateDisplayable {
 public:
  static constexpr const char* kLeaderboard = "Max Distance";

  Ref<UIText> fishText;
  Ref<UIText> gFishText;
  Ref<UIText> distanceText;
  Ref<UIText> collectedFishText;
  Ref<UIText> fishMutiplier;
  Ref<UIText> collectedFishInGame;
  // Game-over panel: the best distance, once the leaderboard has answered (empty until then).
  Ref<UIText> bestDistanceText;
  // Shown when this run went further than the best the leaderboard held (not owned).
  Ref<GameObject> newBestMark;
  // The switch's picture is the first image below the button (its glyph).
  Ref<Button> soundToggleButton;
  std::string soundOn;
  std::string soundOff;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void UpdateDisplay() override;
  void UpdateEFXAndMusic();
  void Menu();
  void CampaignMenu();
  void Retry();
  void RetryLevel();
  void PauseGameAction();
  void UnPauseGameAction();
  void CollectFish(ICollectible& collectible);
  void DisplayGameOver(IPlayer& player);
  // The game-over panel's figures of a run that reached `distance`: also for a run that ends
  // without the game-over announcement (no block left in view).
  void ShowRunFigures(int32_t distance);
  void SubmitScoreToLeaderboard();
  void LoadLocalUserScore();

  int32_t CollectedFish() const { return collectedFish; }
  int32_t PlayerFinalDistance() const { return playerFinalDistance; }

 private:
  void OnLocalUserScoreLoaded(const std::string& leaderboardName,
                              const std::optional<LeaderboardScore>& score);
  void ShowSoundSwitch(bool muted);

  int32_t collectedFish = 0;
  int32_t playerFinalDistance = 0;
  bool subscribed_ = false;
};

}  // namespace floe
