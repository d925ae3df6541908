#include "progress/GameManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/log/Debug.h"
#include "platform/scene/EngineSlot.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "progress/SaveSystem.h"

namespace floe {
namespace {

uint64_t NowTicks() {
  return static_cast<uint64_t>(Clock::NowTicks());
}

}  // namespace

GameManager::GameManager() {
  RegisterMessage("SaveProgress", &GameManager::SaveProgress);
}

void GameManager::Awake() {
  if (!ClaimSingleton(instance, *this)) return;
  EngineSlot<IQuestStore>::Set(this);
  ReadSavedData();
}

void GameManager::OnDestroy() {
  EngineSlot<IQuestStore>::Release(this);
  ReleaseSingleton(instance, *this);
}

GameObject& GameManager::CreateObject() {
  GameObject& object = GameObject::Create("GameManager");
  object.AddComponent<GameManager>();
  return object;
}

PlayerData GameManager::InitialProgress() {
  PlayerData progress;
  progress.upgradesLevels.assign(6, 0);
  progress.powerupUses.assign(3, 0);
  progress.characters.assign(7, false);
  return progress;
}

void GameManager::ReadSavedData() {
  PlayerData stored = SaveSystem::LoadData().value_or(PlayerData::Default());
  tutorialDone = stored.finishedTutorial;
  TakeOverStored(progress_, stored);
  if (progress_.lifeAssignedTime != 0) {
    CheckAddingNewLives();
  } else {
    AddLives(maxLives);
  }
}

float GameManager::MillisecondsSince(uint64_t stamp) {
  uint64_t elapsed = NowTicks() - stamp;
  return static_cast<float>(elapsed / static_cast<uint64_t>(Clock::kTicksPerMillisecond));
}

void GameManager::CheckAddingNewLives() {
  float remaining = (msNewLifeTime - MillisecondsSince(progress_.lifeAssignedTime)) / 1000;
  int32_t count = 0;
  // Stops at the ceiling: a clock set far back leaves `remaining` too large for the steps to
  // change it, so the count is what ends the loop.
  while (remaining < 0 && count < maxLives) {
    count += 1;
    remaining += msNewLifeTime / 1000;
  }
  AddLives(count);
}

bool GameManager::RegenerateDueLives() {
  // Only a full interval asks the rule: before it, the rule would restart the interval.
  const int32_t& lives = progress_.lives;
  if (lives > 4 || lives >= maxLives ||
      MillisecondsSince(progress_.lifeAssignedTime) <= msNewLifeTime)
    return false;
  int32_t before = lives;
  CheckAddingNewLives();
  return lives != before;
}

void GameManager::AddLives(int32_t amount) {
  int32_t& lives = progress_.lives;
  if (lives > 4) return;
  lives = std::min(lives + amount, maxLives);
  progress_.lifeAssignedTime = NowTicks();
  Invoke("SaveProgress", 1);
}

void GameManager::RemoveFish(int32_t amount) {
  Spend(progress_.fish, amount, "Insuficient fish");
}

void GameManager::RemoveGFish(int32_t amount) {
  Spend(progress_.Gfish, amount, "Insuficient Gfish");
}

void GameManager::RemoveCandy(int32_t amount) {
  Spend(Candy, amount, "Insuficient Candy");
}

void GameManager::AddExtraLives(int32_t amount) {
  progress_.lives += amount;
  Invoke("SaveProgress", 1);
}

void GameManager::RemoveLives(int32_t amount) {
  Spend(progress_.lives, amount, "Insuficient lives");
}

// A removal larger than the balance is refused with its log line and changes nothing.
void GameManager::Spend(int32_t& balance, int32_t amount, const char* refusal) {
  if (balance < amount) {
    Debug::Log(refusal);
    return;
  }
  balance -= amount;
}

bool GameManager::InRange(int32_t index, size_t size, const char* what) {
  if (index >= 0 && static_cast<size_t>(index) < size) return true;
  Debug::LogError(std::string("No ") + what + " " + std::to_string(index));
  return false;
}

int32_t GameManager::GetUpgradeLevels(Upgrade upgrade) {
  Debug::Log(std::to_string(static_cast<int32_t>(upgrade)));
  if (!InRange(upgrade, progress_.upgradesLevels.size(), "upgrade")) return 0;
  return progress_.upgradesLevels[static_cast<size_t>(upgrade)];
}

void GameManager::SetUpgradeLevels(Upgrade upgrade, int32_t value) {
  if (!InRange(upgrade, progress_.upgradesLevels.size(), "upgrade")) return;
  progress_.upgradesLevels[static_cast<size_t>(upgrade)] = value;
  for (int32_t level : progress_.upgradesLevels) Debug::Log(std::to_string(level));
}

int32_t GameManager::GetPowerupUses(Consumable powerup) const {
  if (!InRange(powerup, progress_.powerupUses.size(), "consumable")) return 0;
  return progress_.powerupUses[static_cast<size_t>(powerup)];
}

void GameManager::SetPowerupUses(Consumable powerup, int32_t value) {
  if (!InRange(powerup, progress_.powerupUses.size(), "consumable")) return;
  progress_.powerupUses[static_cast<size_t>(powerup)] = value;
}

void GameManager::AddPowerupUses(Consumable powerup, int32_t value) {
  if (!InRange(powerup, progress_.powerupUses.size(), "consumable")) return;
  progress_.powerupUses[static_cast<size_t>(powerup)] += value;
}

bool GameManager::GetCharacterUnlockStatus(int32_t character) const {
  if (!InRange(character, progress_.characters.size(), "character")) return false;
  return progress_.characters[static_cast<size_t>(character)];
}

int32_t GameManager::PlayedCharacter() const {
  const std::vector<bool>& characters = progress_.characters;
  bool known = selectedCharacter >= 0 && static_cast<size_t>(selectedCharacter) < characters.size();
  return known && characters[static_cast<size_t>(selectedCharacter)] ? selectedCharacter
                                                                     : lastUnlockedCharacter;
}

void GameManager::UnlockCharacter(int32_t character) {
  if (!InRange(character, progress_.characters.size(), "character")) return;
  progress_.characters[static_cast<size_t>(character)] = true;
}

void GameManager::ReloadData() {
  auto stored = SaveSystem::LoadData();
  if (!stored) return;
  tutorialDone = stored->finishedTutorial;
  progress_.fish = stored->fish;
  progress_.Gfish = stored->Gfish;
}

// Without a quest rotation the quests of the last file read are written again.
void GameManager::SaveProgress() {
  if (auto* rotation = EngineSlot<QuestRecordSource>::Get()) {
    Save(rotation->SaveQuests(), rotation->QuestTime());
  } else {
    Save(progress_.activeQuests, progress_.questsAssignedTime);
  }
}

void GameManager::Save(SavedQuestList quests, uint64_t questTime) {
  PlayerData saved = progress_;
  saved.activeQuests = std::move(quests);
  saved.questsAssignedTime = questTime;
  saved.finishedTutorial = true;  // every save marks the tutorial as finished
  SaveSystem::SavePlayer(saved);
}

SavedQuests GameManager::LoadQuests() {
  PlayerData data = SaveSystem::LoadData().value_or(PlayerData::Default());
  return {data.activeQuests, data.questsAssignedTime};
}

void GameManager::SaveTutorial() {
  // Later saves without a quest rotation must not bring the old quests back.
  progress_.activeQuests = std::vector<std::shared_ptr<QuestSaving>>(3);
  progress_.questsAssignedTime = 0;
  Save(progress_.activeQuests, 0);
}

}  // namespace floe
