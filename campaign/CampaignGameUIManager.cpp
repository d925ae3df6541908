#include "campaign/CampaignGameUIManager.h"

#include "menus/SoundSettings.h"
#include "pickups/Fish.h"
#include "pickups/ICollectible.h"
#include "platform/core/Random.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/services/Advertising.h"
#include "platform/ui/UIImage.h"
#include "progress/GameManager.h"
#include "progress/LevelController.h"
#include "run/InGame.h"
#include "run/InGameEvents.h"

namespace floe {
namespace {
constexpr float kLifeSpentSeconds = 0.5f;  // the lost-life moment before the scene changes
constexpr int kChanceLeaving = 40;
constexpr int kChanceRetrying = 20;
}  // namespace

CampaignGameUIManager::CampaignGameUIManager() {
  RegisterMessage("ReturnToMenu", &CampaignGameUIManager::ReturnToMenu);
  RegisterMessage("LoadLevel", &CampaignGameUIManager::LoadLevel);
}

void CampaignGameUIManager::Start() {
  collectedFish = 0;
  if (collectedFishText) collectedFishText->SetText("0");
  bool efxMuted = SoundSettings::Muted(SoundSettings::kEffectsMuted);
  ShowSoundSwitch(efxMuted);
  SoundSettings::ApplyEffects(efxMuted);
  SoundSettings::ApplyMusic(SoundSettings::Muted(SoundSettings::kMusicMuted));
  InGameEvents::OnItemCollected.Subscribe(*this, &CampaignGameUIManager::CollectFish);
  UpdateDisplay();
}

void CampaignGameUIManager::OnDestroy() {
  InGameEvents::OnItemCollected.Unsubscribe(*this, &CampaignGameUIManager::CollectFish);
}

void CampaignGameUIManager::CollectFish(ICollectible& collectible) {
  if (collectible.ID() != 0) return;
  collectedFish += Fish::fishMultiplier;
  if (collectedFishText) collectedFishText->SetText(std::to_string(collectedFish));
}

// The balances change under the screen while the level is played (a fish raises the fish
// balance after it has announced itself, golden fish pay for a second try): the labels follow.
void CampaignGameUIManager::Update() {
  GameManager* progress = GameManager::instance;
  if (progress && (progress->Fish() != shownFish_ || progress->GFish() != shownGFish_ ||
                   progress->Lives() != shownLives_))
    UpdateDisplay();
}

void CampaignGameUIManager::UpdateDisplay() {
  GameManager* progress = GameManager::instance;
  if (!progress) return;
  shownFish_ = progress->Fish();
  shownGFish_ = progress->GFish();
  shownLives_ = progress->Lives();
  if (fishText) fishText->SetText(std::to_string(shownFish_));
  if (gFishText) gFishText->SetText(std::to_string(shownGFish_));
  std::string lives = std::to_string(shownLives_) + " / " + std::to_string(progress->maxLives);
  if (livesText) livesText->SetText(lives);
  for (const Ref<UIText>& label : panelLives)
    if (label) label->SetText(lives);
  UpdateSlider();
}

void CampaignGameUIManager::UpdateSlider() {
  if (livesSlider && GameManager::instance)
    livesSlider->SetValue(static_cast<float>(GameManager::instance->Lives()));
}

// One switch for both, stored as the effects setting flipped (as on the endless run screen).
void CampaignGameUIManager::UpdateEFXAndMusic() {
  bool muted = !SoundSettings::Muted(SoundSettings::kEffectsMuted);
  SoundSettings::SetScreenSwitches(muted);
  ShowSoundSwitch(muted);
}

void CampaignGameUIManager::ShowSoundSwitch(bool muted) {
  if (!soundToggleButton) return;
  GameObject& object = soundToggleButton->gameObject();
  UIImage* image = object.childCount() > 0 ? object.GetChild(0).GetComponent<UIImage>() : nullptr;
  if (!image) image = object.GetComponent<UIImage>();
  if (image) image->sprite = muted ? soundOff : soundOn;
}

void CampaignGameUIManager::LoseLife() {
  leaving_ = true;
  if (levelStarted && GameManager::instance) {
    GameManager::instance->RemoveLives(1);
    GameManager::instance->SaveProgress();
  }
  Time::SetTimeScale(1);
  if (levelStarted)
    if (GameObject* heart = Instantiate(loseLifeAnimation, {}))
      heart->SetParent(parentObject.get(), false);
  UpdateDisplay();
  for (const Ref<Button>& button : {homeButtonGO, retryButtonGO, homeButtonP})
    if (button) button->interactable = false;
}

void CampaignGameUIManager::ReturnToMenuAndLoseLife() {
  if (leaving_) return;
  LoseLife();
  Invoke("ReturnToMenu", kLifeSpentSeconds);
}

void CampaignGameUIManager::ReturnToMenu() {
  SceneManager::LoadScene("Campaign");
  ShowInterstitialAdWithChance(kChanceLeaving);
}

void CampaignGameUIManager::CampaignMenu() {
  SceneManager::LoadScene("Campaign");
  Time::SetTimeScale(1);
  ShowInterstitialAdWithChance(kChanceLeaving);
}

void CampaignGameUIManager::RetryLevel() {
  if (leaving_) return;
  if (GameManager::instance && GameManager::instance->Lives() <= 0) return;
  LoseLife();
  Invoke("LoadLevel", kLifeSpentSeconds);
}

void CampaignGameUIManager::LoadLevel() {
  SceneManager::LoadScene("CampaignLevel");
  InGame::playerAlive = true;
  InGame::gamePaused = false;
  ShowInterstitialAdWithChance(kChanceRetrying);
}

void CampaignGameUIManager::PauseGameAction() {
  Time::SetTimeScale(0);
  InGame::gamePaused = true;
  if (pausePanel) pausePanel->SetActive(true);
}

void CampaignGameUIManager::UnPauseGameAction() {
  Time::SetTimeScale(1);
  InGame::gamePaused = false;
  if (pausePanel) pausePanel->SetActive(false);
}

// After the campaign's last level no level is selected: the map, with the whole campaign on
// it, is shown instead of an empty level.
void CampaignGameUIManager::LoadNextLevel() {
  Time::SetTimeScale(1);
  LevelController* levels = LevelController::instance;
  std::string current =
      levels && levels->selectedLevel ? levels->selectedLevel->LevelName.value_or("") : "";
  if (levels) levels->SelectNextLevel(current);
  SceneManager::LoadScene(levels && levels->selectedLevel ? "CampaignLevel" : "Campaign");
  ShowInterstitialAdWithChance(kChanceLeaving);
}

void CampaignGameUIManager::ShowInterstitialAdWithChance(int percentage) {
  int draw = Random::Range(1, 101);
  bool show = draw < percentage;
  Debug::Log(show ? "True" : "False");
  if (show && Advertising::IsInterstitialAdReady()) Advertising::ShowInterstitialAd();
}

}  // namespace floe
