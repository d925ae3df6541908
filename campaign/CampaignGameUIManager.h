#pragma once
// The campaign level screen's manager, on the scene object "UIManager": the balances and lives,
// the fish collected in this run, the one sound switch, pause, and the ways out of the level:
// to the map or a retry (each costing a life for a level started from the map), to the map after
// a finish, on to the next level, with an interstitial advert now and then.

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIText.h"
#include "quests/IUpdateDisplayable.h"

namespace floe {

class ICollectible;

class CampaignGameUIManager : public Component, public IUpdateDisplayable {
 public:
  Ref<Button> homeButtonGO;   // the game-over panel's home
  Ref<Button> retryButtonGO;  // the game-over panel's retry
  Ref<Button> homeButtonP;    // the pause panel's home
  Ref<UIText> fishText;
  Ref<UIText> gFishText;
  Ref<UIText> livesText;
  Ref<Slider> livesSlider;  // a gauge of the lives, 0 to the ceiling
  // The lives shown again on the game-over panel, written as `livesText` is.
  std::vector<Ref<UIText>> panelLives;
  Ref<Button> soundToggleButton;  // its glyph (first child's image) shows soundOn or soundOff
  std::string soundOn;
  std::string soundOff;
  // The animation of a life being spent, placed under `parentObject` (the screen's canvas).
  ObjectTemplate loseLifeAnimation;
  Ref<GameObject> parentObject;
  Ref<GameObject> pausePanel;
  Ref<UIText> collectedFishText;
  static inline int32_t collectedFish = 0;
  // The level was started from the map (`LevelController.StartLevel`); a level file played on
  // its own costs no life.
  bool levelStarted = false;

  CampaignGameUIManager();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void UpdateDisplay() override;
  void UpdateSlider();
  void UpdateEFXAndMusic();
  void ReturnToMenuAndLoseLife();
  void ReturnToMenu();
  void CampaignMenu();
  void RetryLevel();
  void LoadLevel();
  void PauseGameAction();
  void UnPauseGameAction();
  void LoadNextLevel();
  // Draws 1 to 100 and shows a ready interstitial advert when the draw is below `percentage`.
  static void ShowInterstitialAdWithChance(int percentage);

 private:
  void CollectFish(ICollectible& collectible);
  // Takes the life of a left or retried level and locks the ways out while it goes.
  void LoseLife();
  void ShowSoundSwitch(bool muted);

  bool leaving_ = false;
  // The balances and lives the labels show, to notice a change made under the screen.
  int32_t shownFish_ = -1, shownGFish_ = -1, shownLives_ = -1;
};

}  // namespace floe
