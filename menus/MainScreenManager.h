#pragma once
#include <memory>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "quests/IUpdateDisplayable.h"
#include "shop/ICarouselScreen.h"

namespace floe {

// The manager of the main screen, on the scene object "SceneManager": the player's fish and
// golden fish, the consent asked once, the effects and music switches with the menu music,
// the start choice between the campaign and an endless run (endless locked until the tutorial
// is done), the shop, the leaderboard, the pages and the extra options. Labels, buttons and
// panels are the scene's (owned by the engine, living as long as the main screen).
class MainScreenManager : public Component, public IUpdateDisplayable, public ICarouselScreen {
 public:
  Ref<GameObject> GDPRPanel;
  TextLabel* fish = nullptr;
  TextLabel* Gfish = nullptr;
  Ref<Button> efxToggleButton;
  Ref<Button> musicToggleButton;
  std::string efxOn, efxOff, musicOn, musicOff;
  std::shared_ptr<AudioClip> mainMenuClip;
  Ref<GameObject> extraOptionsPanel;
  Ref<GameObject> campaignButton;
  Ref<GameObject> endlessButton;
  Ref<GameObject> cancelStartPanel;
  Ref<Button> buyPlayButton;
  TextLabel* unlockAfterTutorialText = nullptr;

  // Reads the stored consent and shows the consent panel when it is missing.
  void Awake() override;
  // The endless lock, the counters, the sound switches and the menu music.
  void Start() override;

  void UpdateDisplay() override;
  void ToggleMusic();
  void ToggleEFX();
  void Shop();
  void AcceptPressed();
  void QuitPressed();
  void OpenTermsAndConditions();
  void OpenPrivacyPolicy();
  void PlayEndless();
  void DisplayOptions() override;
  void CancelStartPanel();
  void ShowLeaderboardUI();
  void ToggleExtraOptions();
  void OpenCampaignScene();
  void OpenShopOnGoldenFishTab();
  void OpenShopOnFishTab();

  bool extraOptionsShown() const { return extraOptions; }

 private:
  void ShowStartChoice(bool shown);
  static void ShowOnButton(const Ref<Button>& button, const std::string& sprite);
  bool extraOptions = false;
};

}  // namespace floe
