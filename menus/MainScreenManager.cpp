/*
 * Runs the main screen: Awake handles the consent panel, Start brings the endless lock, counters,
 * switches and music up to date, and the other methods mostly answer buttons. Consent and tutorial
 * progress come from the stored settings and the fish counts from GameManager, so the screen is
 * set up afresh on each entry. The tab for the shop is handed over through ShopPlaceLoader before
 * the scene changes. Labels, buttons and panels may be unset, so they are checked before use.
 */
#include "menus/MainScreenManager.h"

#include "menus/MobileServicesSettings.h"
#include "menus/SoundManager.h"
#include "menus/SoundSettings.h"
#include "platform/io/Settings.h"
#include "platform/log/Analytics.h"
#include "platform/log/Debug.h"
#include "platform/scene/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Browser.h"
#include "platform/services/GameServices.h"
#include "platform/ui/UIImage.h"
#include "progress/GameManager.h"
#include "shop/ShopPlaceLoader.h"

namespace floe {

void MainScreenManager::Awake() {
  int accepted = Settings::GetInt("GDPRAccepted");
  Debug::Log("GDPR status " + std::to_string(accepted));
  // A value of 0 means not yet accepted; AcceptPressed stores 1, which keeps the panel from being
  // opened here on later entries.
  if (accepted == 0 && GDPRPanel) GDPRPanel->SetActive(true);
}

void MainScreenManager::Start() {
  // Once the tutorial is done the hint is cleared and the button is left as the scene has it;
  // until then the hint stays and the button is locked.
  if (Settings::GetInt("TutorialDone") != 0) {
    if (unlockAfterTutorialText) unlockAfterTutorialText->SetText("");
  } else if (endlessButton) {
    // Shown with the start choice, but it does not react until the tutorial is done.
    if (Button* button = endlessButton->GetComponent<Button>()) button->interactable = false;
  }
  UpdateDisplay();
  bool efxMuted = SoundSettings::Muted(SoundSettings::kEffectsMuted);
  // Picture and sound are set from the same value, so the switch agrees with what is heard.
  ShowOnButton(efxToggleButton, efxMuted ? efxOff : efxOn);
  SoundSettings::ApplyEffects(efxMuted);
  bool musicMuted = SoundSettings::Muted(SoundSettings::kMusicMuted);
  ShowOnButton(musicToggleButton, musicMuted ? musicOff : musicOn);
  SoundSettings::ApplyMusic(musicMuted);
  // Muted or not, the menu music starts again from its beginning on every entry.
  if (SoundManager* sound = SoundManager::instance; sound && sound->musicSource)
    sound->musicSource->PlayClip(mainMenuClip);
}

void MainScreenManager::UpdateDisplay() {
  GameManager* store = GameManager::instance;
  // Without a store the labels keep the text they have.
  if (!store) return;
  if (fish) fish->SetText(std::to_string(store->Fish()));
  if (Gfish) Gfish->SetText(std::to_string(store->GFish()));
}

void MainScreenManager::ToggleMusic() {
  // The result of the flip picks the picture, with true standing for muted.
  ShowOnButton(musicToggleButton, SoundSettings::ToggleMusic() ? musicOff : musicOn);
}

void MainScreenManager::ToggleEFX() {
  ShowOnButton(efxToggleButton, SoundSettings::ToggleEffects() ? efxOff : efxOn);
}

void MainScreenManager::Shop() {
  Analytics::CustomEvent("Opened Shop");
  SceneManager::LoadScene("Shop");
}

void MainScreenManager::AcceptPressed() {
  Settings::SetInt("GDPRAccepted", 1);
  // One manager handles the whole screen, so it closes the consent panel itself.
  if (GDPRPanel) GDPRPanel->SetActive(false);
}

void MainScreenManager::QuitPressed() {
  Application::Quit();
}

void MainScreenManager::OpenTermsAndConditions() {
  Browser::OpenURL(MobileServicesSettings::kTermsAndConditionsUrl);
}

void MainScreenManager::OpenPrivacyPolicy() {
  Browser::OpenURL(MobileServicesSettings::kPrivacyPolicyUrl);
}

void MainScreenManager::PlayEndless() {
  SceneManager::LoadScene("EndlessGame");
}

void MainScreenManager::DisplayOptions() {
  ShowStartChoice(true);
}

void MainScreenManager::CancelStartPanel() {
  ShowStartChoice(false);
}

void MainScreenManager::ShowStartChoice(bool shown) {
  for (const Ref<GameObject>& object : {campaignButton, endlessButton, cancelStartPanel})
    if (object) object->SetActive(shown);
  // This works the opposite way to the three objects above: locked while the choice is open,
  // usable again once it is closed.
  if (buyPlayButton) buyPlayButton->interactable = !shown;
}

void MainScreenManager::ShowLeaderboardUI() {
  if (GameServices::IsInitialized()) GameServices::ShowLeaderboardUI();
}

void MainScreenManager::ToggleExtraOptions() {
  // The flag holds the state, not the panel; it starts as false, so the first press shows the
  // panel.
  extraOptions = !extraOptions;
  if (extraOptionsPanel) extraOptionsPanel->SetActive(extraOptions);
}

void MainScreenManager::OpenCampaignScene() {
  SceneManager::LoadScene("Campaign");
}

void MainScreenManager::OpenShopOnGoldenFishTab() {
  ShopPlaceLoader::openingTab = ShopPlaceLoader::fishTab;
  SceneManager::LoadScene("Shop");
}

void MainScreenManager::OpenShopOnFishTab() {
  // Both values are set ahead of the load, so they are in place when the shop scene starts.
  ShopPlaceLoader::openingTab = ShopPlaceLoader::fishTab;
  ShopPlaceLoader::fishPlace = ShopPlaceLoader::fish;
  SceneManager::LoadScene("Shop");
}

void MainScreenManager::ShowOnButton(const Ref<Button>& button, const std::string& sprite) {
  if (!button) return;
  // The switch's picture is the glyph on the button (its first image below the background).
  GameObject& object = button->gameObject();
  UIImage* image = object.childCount() > 0 ? object.GetChild(0).GetComponent<UIImage>() : nullptr;
  // A button with no child, or whose first child has no image, shows the picture on its own image.
  if (!image) image = object.GetComponent<UIImage>();
  if (image) image->sprite = sprite;
}

}  // namespace floe
