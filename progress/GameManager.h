#pragma once
// The one holder of the player's lasting progress: fish, golden fish and candy, the campaign
// lives and their regeneration over time, upgrade levels, consumable stocks and unlocked
// characters. It reads the player file when it is created and writes it in SaveProgress. It
// keeps itself in `instance` and survives scene loads; a copy in a later scene removes itself.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "progress/PlayerData.h"
#include "quests/IQuestStore.h"

namespace floe {

class GameObject;

class GameManager : public Component, public IQuestStore {
 public:
  enum Upgrade : int32_t {
    scoreMultiplier = 0,
    temperatureSpeed = 1,
    snowflake = 2,
    fishMagnet = 3,
    fishDouble = 4,
    timeFreeze = 5,
  };
  enum Consumable : int32_t { extrablock = 0, bomb = 1, teleport = 2 };

  static inline GameManager* instance = nullptr;

  int32_t maxLives = 5;
  bool tutorialDone = false;
  int32_t selectedCharacter = 0;
  // The last character centred on the carousel while it was unlocked (held in memory only).
  int32_t lastUnlockedCharacter = 0;
  // The main screen has offered the tutorial in this session (held in memory only).
  bool tutorialOffered = false;
  int32_t Candy = 0;

  GameManager();

  void Awake() override;
  void OnDestroy() override;

  int32_t Fish() const { return fish; }
  int32_t GFish() const { return Gfish; }
  int32_t Lives() const { return lives; }
  uint64_t LivesAssignedTime() const { return livesAssignedTime; }
  // Milliseconds of waiting for one new life.
  float MsNewLifeTime() const { return msNewLifeTime; }

  void AddFish(int32_t amount) override { fish += amount; }
  void RemoveFish(int32_t amount);
  void AddGfish(int32_t amount) override { Gfish += amount; }
  void RemoveGFish(int32_t amount);
  void AddCandy(int32_t value) { Candy += value; }
  void RemoveCandy(int32_t amount);
  void GiveCandy() { Candy = 300; }
  void AddExtraLives(int32_t amount);
  void RemoveLives(int32_t amount);
  // While the game runs: once a whole interval has passed while lives regenerate (4 or fewer,
  // below the ceiling), gives the lives due by the rule of the store's creation, stamp
  // included. True when lives were given.
  bool RegenerateDueLives();

  int32_t GetUpgradeLevels(Upgrade upgrade);
  void SetUpgradeLevels(Upgrade upgrade, int32_t value);
  int32_t GetPowerupUses(Consumable powerup) const;
  void SetPowerupUses(Consumable powerup, int32_t value);
  void AddPowerupUses(Consumable powerup, int32_t value);
  bool GetCharacterUnlockStatus(int32_t character) const;
  // The character a run plays: the selected one when it is unlocked, else the last unlocked one
  // chosen. The play button only starts runs for unlocked characters, but a run can be started
  // elsewhere (the tutorial under More) with a locked one centred, which must not play.
  int32_t PlayedCharacter() const;
  void UnlockCharacter(int32_t character);

  void ReloadData();
  void SaveProgress() override;
  void SaveTutorial();

  SavedQuests LoadQuests() override;

  // The scene object "GameManager" holding a new progress store.
  static GameObject& CreateObject();

 private:
  void ReadSavedData();
  void CheckAddingNewLives();
  void AddLives(int32_t amount);
  // Elapsed milliseconds since a tick count: unsigned difference, so a clock set back reads as
  // a very long time.
  static float MillisecondsSince(uint64_t stamp);
  // Whether `index` addresses an entry of an array of `size`; logs the caller's mistake if not.
  static void Spend(int32_t& balance, int32_t amount, const char* refusal);
  static bool InRange(int32_t index, size_t size, const char* what);

  int32_t fish = 0;
  int32_t Gfish = 0;
  int32_t lives = 0;
  std::vector<int32_t> upgradeLevels = std::vector<int32_t>(6, 0);
  std::vector<int32_t> cosumableUses = std::vector<int32_t>(3, 0);
  std::vector<bool> characters = std::vector<bool>(7, false);
  float msNewLifeTime = 720000;
  uint64_t livesAssignedTime = 0;
  // The quests of the last file read, saved again while no quest rotation is registered.
  std::optional<std::vector<std::shared_ptr<QuestSaving>>> readQuests;
  uint64_t readQuestTime = 0;
};

}  // namespace floe
