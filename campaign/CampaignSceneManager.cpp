#include "campaign/CampaignSceneManager.h"

#include "menus/MobileServicesSettings.h"
#include "menus/SoundManager.h"
#include "platform/io/Settings.h"
#include "platform/log/Analytics.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Advertising.h"
#include "platform/services/Browser.h"
#include "platform/services/GameServices.h"
#include "platform/ui/UIImage.h"
#include "progress/GameManager.h"

namespace floe {

CampaignSceneManager::CampaignSceneManager() {
  RegisterMessage("SetLivesButtonsDisplay", &CampaignSceneManager::SetLivesButtonsDisplay);
}

void CampaignSceneManager::Start() {
  UpdateDisplay();
  bool efxMuted = Settings::GetInt("EFXMuted") != 0;
  ShowOn(efxToggleButton, efxMuted ? efxOff : efxOn);
  bool musicMuted = Settings::GetInt("MusicMuted") != 0;
  ShowOn(musicToggleButton, musicMuted ? musicOff : musicOn);
  if (SoundManager* sound = SoundManager::instance) {
    sound->ToggleEFX(efxMuted);
    sound->ToggleMusic(musicMuted);
  }
  Advertising::SubscribeRewardedAdCompleted(this, [this](const std::string&, const std::string&) {
    if (GameManager::instance) GameManager::instance->AddExtraLives(1);
    UpdateDisplay();
  });
  Advertising::SubscribeRewardedAdSkipped(this, [](const std::string&, const std::string&) {});
}

void CampaignSceneManager::OnDestroy() {
  Advertising::UnsubscribeRewardedAdCompleted(this);
  Advertising::UnsubscribeRewardedAdSkipped(this);
}

void CampaignSceneManager::UpdateDisplay() {
  GameManager* progress = GameManager::instance;
  if (!progress) return;
  if (fish) fish->SetText(std::to_string(progress->Fish()));
  if (Gfish) Gfish->SetText(std::to_string(progress->GFish()));
  if (lives)
    lives->SetText(std::to_string(progress->Lives()) + " / " + std::to_string(progress->maxLives));
  UpdateSlider();
}

void CampaignSceneManager::UpdateSlider() {
  if (livesSlider && GameManager::instance)
    livesSlider->SetValue(static_cast<float>(GameManager::instance->Lives()));
}

void CampaignSceneManager::ToggleExtraOptions() {
  extraOptions = !extraOptions;
  if (extraOptionsPanel) extraOptionsPanel->SetActive(extraOptions);
}

void CampaignSceneManager::ToggleMusic() {
  bool muted = FlipSetting("MusicMuted", musicToggleButton, musicOn, musicOff);
  if (SoundManager::instance) SoundManager::instance->ToggleMusic(muted);
}

void CampaignSceneManager::ToggleEFX() {
  bool muted = FlipSetting("EFXMuted", efxToggleButton, efxOn, efxOff);
  if (SoundManager::instance) SoundManager::instance->ToggleEFX(muted);
}

bool CampaignSceneManager::FlipSetting(const char* key, const Ref<Button>& button,
                                       const std::string& onSprite, const std::string& offSprite) {
  bool wasMuted = Settings::GetInt(key) != 0;
  ShowOn(button, wasMuted ? onSprite : offSprite);
  Settings::SetInt(key, wasMuted ? 0 : 1);
  return !wasMuted;
}

void CampaignSceneManager::ShowOn(const Ref<Button>& button, const std::string& sprite) {
  if (!button) return;
  if (auto* image = button->gameObject().GetComponent<UIImage>()) image->sprite = sprite;
}

void CampaignSceneManager::OpenTermsAndConditions() {
  Browser::OpenURL(MobileServicesSettings::kTermsAndConditionsUrl);
}

void CampaignSceneManager::OpenPrivacyPolicy() {
  Browser::OpenURL(MobileServicesSettings::kPrivacyPolicyUrl);
}

void CampaignSceneManager::ShowLeaderboardUI() {
  if (GameServices::IsInitialized()) GameServices::ShowLeaderboardUI();
}

void CampaignSceneManager::ReturnToMainScreen() {
  SceneManager::LoadScene("MainScreen");
}

void CampaignSceneManager::Shop() {
  Analytics::CustomEvent("Opened Shop");
  SceneManager::LoadScene("Shop");
}

void CampaignSceneManager::BuyLives() {
  GameManager* progress = GameManager::instance;
  if (!progress || progress->GFish() < buyPrice) return;
  Debug::Log("Bought lives");
  progress->RemoveGFish(buyPrice);
  progress->AddExtraLives(5);
  UpdateDisplay();
}

void CampaignSceneManager::FreeExtraLife() {
  Advertising::ShowRewardedAd();
}

void CampaignSceneManager::SetLivesButtonsDisplay() {
  bool below =
      GameManager::instance && GameManager::instance->Lives() < GameManager::instance->maxLives;
  if (adButton) adButton->interactable = below;
  if (buyLivesButton) buyLivesButton->interactable = below;
}

}  // namespace floe
