#pragma once
// The campaign map's manager, on the scene object "SceneManager": the fish, golden fish and
// lives labels, the sound switches, lives bought with golden fish or one won by watching an
// advert, and the way back to the main screen, the shop and the leaderboard.

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIText.h"
#include "quests/IUpdateDisplayable.h"

namespace floe {

class GameObject;

class CampaignSceneManager : public Component, public IUpdateDisplayable {
 public:
  Ref<GameObject> extraOptionsPanel;
  Ref<Button> adButton;
  Ref<Button> buyLivesButton;
  Ref<UIText> fish;
  Ref<UIText> Gfish;
  Ref<UIText> lives;
  // The lives shown again on the level-start and extra-lives panels, written as `lives` is.
  std::vector<Ref<UIText>> panelLives;
  Ref<Button> efxToggleButton;    // its image shows efxOn or efxOff
  Ref<Button> musicToggleButton;  // its image shows musicOn or musicOff
  std::string efxOn;
  std::string efxOff;
  std::string musicOn;
  std::string musicOff;
  Ref<Slider> livesSlider;
  // Golden fish asked for five lives.
  int32_t buyPrice = 20;

  CampaignSceneManager();

  void Start() override;
  void OnDestroy() override;

  void UpdateDisplay() override;
  void UpdateSlider();
  void ToggleExtraOptions();
  void ToggleMusic();
  void ToggleEFX();
  void OpenTermsAndConditions();
  void OpenPrivacyPolicy();
  void ShowLeaderboardUI();
  void ReturnToMainScreen();
  void Shop();
  // The shop opened on a tab and place (its consumables' rows, or one of its fish rows).
  void OpenShopOnIceBlockPowerup();
  void OpenShopOnBombPowerup();
  void OpenShopOnTeleportPowerup();
  void OpenShopOnGoldenFishTab();
  void OpenShopOnFishTab();
  void BuyLives();
  void FreeExtraLife();
  // Both offers of the extra-lives panel are usable only below the lives ceiling.
  void SetLivesButtonsDisplay();

  bool ExtraOptionsShown() const { return extraOptions; }

 private:
  // The switch's picture: the glyph on the button (its first child's image), else its own.
  static void ShowOn(const Ref<Button>& button, const std::string& sprite);

  bool extraOptions = false;
};

}  // namespace floe
