#include "progress/LevelController.h"

#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Singleton.h"
#include "progress/GameManager.h"
#include "progress/SaveSystem.h"

namespace floe {

void LevelController::Awake() {
  if (!ClaimSingleton(instance, *this)) return;
  campaign_ = SaveSystem::LoadCampaignUpToDate();
}

void LevelController::OnDestroy() {
  ReleaseSingleton(instance, *this);
}

GameObject& LevelController::CreateObject() {
  GameObject& object = GameObject::Create("LevelController");
  object.AddComponent<LevelController>();
  return object;
}

std::shared_ptr<Level> LevelController::FindLevel(std::string_view levelName) const {
  for (const auto& level : levels)
    if (level && level->LevelName == levelName) return level;
  return nullptr;
}

std::shared_ptr<Level> LevelController::NextLevel(std::string_view levelName) const {
  auto named = levels.begin();
  while (named != levels.end() && !(*named && (*named)->LevelName == levelName)) ++named;
  if (named == levels.end() || std::next(named) == levels.end()) return nullptr;
  // Nothing lies beyond the campaign's last level, even when a foreign file lists more.
  if ((*named)->ID >= SaveSystem::kCampaignLevels) return nullptr;
  return *std::next(named);
}

void LevelController::StartLevel(const std::string& levelName) {
  selectedLevel = FindLevel(levelName);
  if (!selectedLevel) {
    Debug::LogError("Level not found");
    return;
  }
  if (GameManager::instance && GameManager::instance->Lives() > 0) {
    SceneManager::LoadScene("CampaignLevel");
    return;
  }
  OfferExtraLives();
}

// No lives: the map swaps its level-start panel for the extra-lives panel and lets its
// manager enable the two offers.
void LevelController::OfferExtraLives() {
  if (GameObject* ui = GameObject::Find("CampaignUI")) {
    if (GameObject* panel = ui->FindChild("ExtraLivesPanel")) panel->SetActive(true);
    if (GameObject* start = ui->FindChild("LevelStart")) start->SetActive(false);
  }
  if (GameObject* manager = GameObject::Find("SceneManager"))
    manager->SendMessage("SetLivesButtonsDisplay");
}

void LevelController::CompleteLevel(const std::string& levelName) {
  if (auto level = FindLevel(levelName)) level->Complete();
}

void LevelController::CompleteLevel(const std::string& levelName, int32_t stars) {
  if (auto level = FindLevel(levelName)) level->Complete(stars);
}

void LevelController::UnlockNextLevel(const std::string& currentLevelName) {
  if (auto next = NextLevel(currentLevelName)) next->Unlock();
}

void LevelController::SelectNextLevel(const std::string& currentLevelName) {
  selectedLevel = NextLevel(currentLevelName);
}

void LevelController::SaveCampaignProgression() {
  SaveSystem::SaveCampaignProgress(campaign_);
}

}  // namespace floe
