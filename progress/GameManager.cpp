#include "progress/GameManager.h"

#include <algorithm>
#include <string>

#include "platform/core/Clock.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "progress/SaveSystem.h"

namespace floe {
namespace {

// Takes over a stored array written by an older or newer game: entries beyond the stored ones
// keep their initial values, stored entries beyond the current ones are dropped.
template <class T>
void MergeInto(std::vector<T>& current, const std::vector<T>& stored) {
  std::copy_n(stored.begin(), std::min(current.size(), stored.size()), current.begin());
}

uint64_t NowTicks() {
  return static_cast<uint64_t>(Clock::NowTicks());
}

}  // namespace

GameManager::GameManager() {
  RegisterMessage("SaveProgress", &GameManager::SaveProgress);
}

void GameManager::Awake() {
  if (!ClaimSingleton(instance, *this)) return;
  IQuestStore::current = this;
  ReadSavedData();
}

void GameManager::OnDestroy() {
  if (IQuestStore::current == this) IQuestStore::current = nullptr;
  ReleaseSingleton(instance, *this);
}

GameObject& GameManager::CreateObject() {
  GameObject& object = GameObject::Create("GameManager");
  object.AddComponent<GameManager>();
  return object;
}

void GameManager::ReadSavedData() {
  PlayerData data = SaveSystem::LoadData().value_or(PlayerData::Default());
  tutorialDone = data.finishedTutorial;
  fish = data.fish;
  Gfish = data.Gfish;
  Candy = data.specialCurrency;
  lives = data.lives;
  livesAssignedTime = data.lifeAssignedTime;
  readQuests = data.activeQuests;
  readQuestTime = data.questsAssignedTime;
  if (livesAssignedTime != 0) {
    CheckAddingNewLives();
  } else {
    AddLives(maxLives);
  }
  MergeInto(upgradeLevels, data.upgradesLevels);
  MergeInto(cosumableUses, data.powerupUses);
  MergeInto(characters, data.characters);
}

float GameManager::MillisecondsSince(uint64_t stamp) {
  uint64_t elapsed = NowTicks() - stamp;
  return static_cast<float>(elapsed / static_cast<uint64_t>(Clock::kTicksPerMillisecond));
}

void GameManager::CheckAddingNewLives() {
  float remaining = (msNewLifeTime - MillisecondsSince(livesAssignedTime)) / 1000;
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
  if (lives > 4 || lives >= maxLives || MillisecondsSince(livesAssignedTime) <= msNewLifeTime)
    return false;
  int32_t before = lives;
  CheckAddingNewLives();
  return lives != before;
}

void GameManager::AddLives(int32_t amount) {
  if (lives > 4) return;
  lives = std::min(lives + amount, maxLives);
  livesAssignedTime = NowTicks();
  Invoke("SaveProgress", 1);
}

void GameManager::RemoveFish(int32_t amount) {
  Spend(fish, amount, "Insuficient fish");
}

void GameManager::RemoveGFish(int32_t amount) {
  Spend(Gfish, amount, "Insuficient Gfish");
}

void GameManager::RemoveCandy(int32_t amount) {
  Spend(Candy, amount, "Insuficient Candy");
}

void GameManager::AddExtraLives(int32_t amount) {
  lives += amount;
  Invoke("SaveProgress", 1);
}

void GameManager::RemoveLives(int32_t amount) {
  Spend(lives, amount, "Insuficient lives");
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
  if (!InRange(upgrade, upgradeLevels.size(), "upgrade")) return 0;
  return upgradeLevels[static_cast<size_t>(upgrade)];
}

void GameManager::SetUpgradeLevels(Upgrade upgrade, int32_t value) {
  if (!InRange(upgrade, upgradeLevels.size(), "upgrade")) return;
  upgradeLevels[static_cast<size_t>(upgrade)] = value;
  for (int32_t level : upgradeLevels) Debug::Log(std::to_string(level));
}

int32_t GameManager::GetPowerupUses(Consumable powerup) const {
  if (!InRange(powerup, cosumableUses.size(), "consumable")) return 0;
  return cosumableUses[static_cast<size_t>(powerup)];
}

void GameManager::SetPowerupUses(Consumable powerup, int32_t value) {
  if (!InRange(powerup, cosumableUses.size(), "consumable")) return;
  cosumableUses[static_cast<size_t>(powerup)] = value;
}

void GameManager::AddPowerupUses(Consumable powerup, int32_t value) {
  if (!InRange(powerup, cosumableUses.size(), "consumable")) return;
  cosumableUses[static_cast<size_t>(powerup)] += value;
}

bool GameManager::GetCharacterUnlockStatus(int32_t character) const {
  if (!InRange(character, characters.size(), "character")) return false;
  return characters[static_cast<size_t>(character)];
}

int32_t GameManager::PlayedCharacter() const {
  bool known = selectedCharacter >= 0 && static_cast<size_t>(selectedCharacter) < characters.size();
  return known && characters[static_cast<size_t>(selectedCharacter)] ? selectedCharacter
                                                                     : lastUnlockedCharacter;
}

void GameManager::UnlockCharacter(int32_t character) {
  if (!InRange(character, characters.size(), "character")) return;
  characters[static_cast<size_t>(character)] = true;
}

void GameManager::ReloadData() {
  auto data = SaveSystem::LoadData();
  if (!data) return;
  tutorialDone = data->finishedTutorial;
  fish = data->fish;
  Gfish = data->Gfish;
}

void GameManager::SaveProgress() {
  auto quests = readQuests;
  uint64_t questTime = readQuestTime;
  if (auto* rotation = QuestRecordSource::current) {
    quests = rotation->SaveQuests();
    questTime = rotation->QuestTime();
  }
  SaveSystem::SaveData(fish, Gfish, lives, upgradeLevels, cosumableUses, characters, quests,
                       questTime, livesAssignedTime, Candy, true);
}

SavedQuests GameManager::LoadQuests() {
  PlayerData data = SaveSystem::LoadData().value_or(PlayerData::Default());
  return {data.activeQuests, data.questsAssignedTime};
}

void GameManager::SaveTutorial() {
  std::vector<std::shared_ptr<QuestSaving>> noQuests(3);
  SaveSystem::SaveData(fish, Gfish, lives, upgradeLevels, cosumableUses, characters, noQuests, 0,
                       livesAssignedTime, Candy, true);
  readQuests = noQuests;  // later saves without a quest rotation must not bring the old ones back
  readQuestTime = 0;
}

}  // namespace floe
