#include "campaign/CampaignLevelEnd.h"

#include "campaign/CampaignGameUIManager.h"
#include "campaign/LevelEndReward.h"
#include "campaign/StarImages.h"
#include "campaign/UnlockEndless.h"
#include "menus/SoundManager.h"
#include "pickups/ICollectible.h"
#include "platform/log/Analytics.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "progress/GameManager.h"
#include "progress/LevelController.h"
#include "run/InGame.h"
#include "run/InGameEvents.h"

namespace floe {

void CampaignLevelEnd::Awake() {
  if (GameObject* ui = GameObject::Find("GameUI")) victoryScreen = ui->FindChild("Victory");
  if (!victoryScreen) return;
  if (GameObject* box = victoryScreen->FindChild("VictoryBox"))
    stars = StarImages::Under(box->FindChild("Stars"));
}

void CampaignLevelEnd::Start() {
  player_ = GameObject::Find("Player");
  InGameEvents::OnItemCollected.Subscribe(*this, &CampaignLevelEnd::CountStar);
}

void CampaignLevelEnd::OnDestroy() {
  InGameEvents::OnItemCollected.Unsubscribe(*this, &CampaignLevelEnd::CountStar);
}

void CampaignLevelEnd::CountStar(ICollectible& collectible) {
  if (collectible.ID() != kStarID || reached_) return;
  ++starsCollected;
  if (starsText) starsText->SetText(std::to_string(starsCollected) + " / 3");
}

void CampaignLevelEnd::Update() {
  if (reached_ || !player_) return;
  if (UnlockEndless::Crossed(*player_, endLineY)) Reach();
}

void CampaignLevelEnd::Reach() {
  reached_ = true;
  if (SoundManager::instance) SoundManager::instance->PlaySingle(winningAudio);
  Debug::Log("EndReached");
  // The level is won: its blocks may melt or leave the view behind the victory screen now
  // without the run being lost for want of them.
  if (GameObject* ingame = GameObject::Find("InGame"))
    if (auto* run = ingame->GetComponent<InGame>()) run->SetEnabled(false);
  LevelController* levels = LevelController::instance;
  auto level = levels && !levelName.empty() ? levels->FindLevel(levelName) : nullptr;
  if (level) {
    Analytics::CustomEvent("Level finished", {{"level", level->ID}});
    levels->CompleteLevel(levelName, starsCollected);
    levels->UnlockNextLevel(levelName);
    bonus_ = LevelEndReward::Pay(*level, starsCollected);
  }
  GameManager* progress = GameManager::instance;
  if (progress) progress->AddFish(bonus_);
  if (fishText) fishText->SetText(std::to_string(bonus_ + CampaignGameUIManager::collectedFish));
  StarImages::Fill(stars, static_cast<int>(stars.size()), emptyStar);
  StarImages::Fill(stars, starsCollected, fullStar);
  if (victoryScreen) victoryScreen->SetActive(true);
  if (level) levels->SaveCampaignProgression();
  if (progress) progress->SaveProgress();
}

}  // namespace floe
