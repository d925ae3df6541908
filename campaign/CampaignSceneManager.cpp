#include "campaign/CampaignSceneManager.h"

#include "menus/MobileServicesSettings.h"
#include "menus/SoundSettings.h"
#include "platform/log/Analytics.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Advertising.h"
#include "platform/services/Browser.h"
#include "platform/services/GameServices.h"
#include "platform/ui/UIImage.h"
#include "progress/GameManager.h"
#include "shop/ShopPlaceLoader.h"

namespace floe {

CampaignSceneManager::CampaignSceneManager() {
  RegisterMessage("SetLivesButtonsDisplay", &CampaignSceneManager::SetLivesButtonsDisplay);
}

void CampaignSceneManager::Start() {
  UpdateDisplay();
  bool efxMuted = SoundSettings::Muted(SoundSettings::kEffectsMuted);
  ShowOn(efxToggleButton, efxMuted ? efxOff : efxOn);
  SoundSettings::ApplyEffects(efxMuted);
  bool musicMuted = SoundSettings::Muted(SoundSettings::kMusicMuted);
  ShowOn(musicToggleButton, musicMuted ? musicOff : musicOn);
  SoundSettings::ApplyMusic(musicMuted);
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
  std::string shown =
      std::to_string(progress->Lives()) + " / " + std::to_string(progress->maxLives);
  if (lives) lives->SetText(shown);
  for (const Ref<UIText>& label : panelLives)
    if (label) label->SetText(shown);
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
  ShowOn(musicToggleButton, SoundSettings::ToggleMusic() ? musicOff : musicOn);
}

void CampaignSceneManager::ToggleEFX() {
  ShowOn(efxToggleButton, SoundSettings::ToggleEffects() ? efxOff : efxOn);
}

void CampaignSceneManager::ShowOn(const Ref<Button>& button, const std::string& sprite) {
  if (!button) return;
  GameObject& object = button->gameObject();
  UIImage* image = object.childCount() > 0 ? object.GetChild(0).GetComponent<UIImage>() : nullptr;
  if (!image) image = object.GetComponent<UIImage>();
  if (image) image->sprite = sprite;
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

void CampaignSceneManager::OpenShopOnIceBlockPowerup() {
  ShopPlaceLoader::openingTab = ShopPlaceLoader::powerupsTab;
  ShopPlaceLoader::powerupsPlace = ShopPlaceLoader::extraBlock;
  SceneManager::LoadScene("Shop");
}

void CampaignSceneManager::OpenShopOnBombPowerup() {
  ShopPlaceLoader::openingTab = ShopPlaceLoader::powerupsTab;
  ShopPlaceLoader::powerupsPlace = ShopPlaceLoader::bomb;
  SceneManager::LoadScene("Shop");
}

void CampaignSceneManager::OpenShopOnTeleportPowerup() {
  ShopPlaceLoader::openingTab = ShopPlaceLoader::powerupsTab;
  ShopPlaceLoader::powerupsPlace = ShopPlaceLoader::teleport;
  SceneManager::LoadScene("Shop");
}

void CampaignSceneManager::OpenShopOnGoldenFishTab() {
  ShopPlaceLoader::openingTab = ShopPlaceLoader::fishTab;
  SceneManager::LoadScene("Shop");
}

void CampaignSceneManager::OpenShopOnFishTab() {
  ShopPlaceLoader::openingTab = ShopPlaceLoader::fishTab;
  ShopPlaceLoader::fishPlace = ShopPlaceLoader::fish;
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
