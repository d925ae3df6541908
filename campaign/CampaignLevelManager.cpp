#include "campaign/CampaignLevelManager.h"

#include <algorithm>
#include <cmath>

#include "campaign/LevelEndReward.h"
#include "character/CharacterController.h"
#include "pickups/ICollectible.h"
#include "platform/io/Settings.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "progress/GameManager.h"
#include "progress/LevelController.h"
#include "run/InGameEvents.h"

namespace floe {

void CampaignLevelManager::Start() {
  player_ = GameObject::Find("Player");
  InGameEvents::OnItemCollected.Subscribe(*this, &CampaignLevelManager::Collected);
  if (starsText) starsText->SetText("0 / 3");
}

void CampaignLevelManager::OnDestroy() {
  InGameEvents::OnItemCollected.Unsubscribe(*this, &CampaignLevelManager::Collected);
}

void CampaignLevelManager::Collected(ICollectible& collectible) {
  if (collectible.ID() != kStarID || finished_) return;
  stars_ = std::min(kMaxStars, stars_ + 1);
  if (starsText) starsText->SetText(std::to_string(stars_) + " / 3");
}

void CampaignLevelManager::Update() {
  if (finished_ || !player_) return;
  auto* character = player_->GetComponent<CharacterController>();
  if (character && !character->waypoints.empty()) return;
  float y = std::round(player_->transform.position().y);
  if (unlockEndlessY && y >= static_cast<float>(*unlockEndlessY) &&
      Settings::GetInt("TutorialDone") != 1) {
    Settings::SetInt("TutorialDone", 1);
    Debug::Log("Endless mode unlocked");
  }
  if (y >= static_cast<float>(endLineY)) Win();
}

void CampaignLevelManager::Win() {
  finished_ = true;
  LevelController* levels = LevelController::instance;
  if (levels && !levelName.empty()) {
    if (auto level = levels->FindLevel(levelName)) {
      levels->CompleteLevel(levelName, stars_);
      bonus_ = LevelEndReward::Pay(*level, stars_);
      levels->UnlockNextLevel(levelName);
      levels->SaveCampaignProgression();
    }
  }
  if (bonus_ > 0 && GameManager::instance) {
    GameManager::instance->AddFish(bonus_);
    GameManager::instance->SaveProgress();
  }
  if (victoryText)
    victoryText->SetText(std::to_string(stars_) + " / 3 stars\nbonus: " + std::to_string(bonus_) +
                         " fish");
  if (victoryPanel) victoryPanel->SetActive(true);
}

void CampaignLevelManager::Pause() {
  Time::SetTimeScale(0);
  if (pausePanel) pausePanel->SetActive(true);
}

void CampaignLevelManager::Resume() {
  Time::SetTimeScale(1);
  if (pausePanel) pausePanel->SetActive(false);
}

void CampaignLevelManager::SpendLife() {
  if (finished_ || levelName.empty() || !GameManager::instance) return;
  GameManager::instance->RemoveLives(1);
  GameManager::instance->SaveProgress();
}

void CampaignLevelManager::Retry() {
  // Without lives a retry does nothing; the player leaves for the map.
  if (!levelName.empty() && GameManager::instance && GameManager::instance->Lives() <= 0) return;
  SpendLife();
  Time::SetTimeScale(1);
  SceneManager::LoadScene("CampaignLevel");
}

void CampaignLevelManager::Leave() {
  if (GameManager::instance && GameManager::instance->Lives() > 0) SpendLife();
  Time::SetTimeScale(1);
  SceneManager::LoadScene("Campaign");
}

// After the campaign's last level there is nothing further: back to the map, which shows the
// whole campaign done.
void CampaignLevelManager::LoadNextLevel() {
  Time::SetTimeScale(1);
  LevelController* levels = LevelController::instance;
  auto next = levels ? levels->NextLevel(levelName) : nullptr;
  bool noLives = GameManager::instance && GameManager::instance->Lives() <= 0;
  if (!next || next->Locked || noLives) {
    SceneManager::LoadScene("Campaign");
    return;
  }
  levels->StartLevel(next->LevelName);
}

}  // namespace floe
