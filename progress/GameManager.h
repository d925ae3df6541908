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
  // The player's progress in the player file's own record: what a save writes and a load
  // fills. Its arrays have the lengths this game knows (6 upgrades, 3 consumables, 7
  // characters); a stored record is taken over into them. Declared first: `Candy` refers to it.
  PlayerData progress_ = InitialProgress();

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
  // The candy balance, a public value other parts read and write: the record's own member.
  int32_t& Candy = progress_.specialCurrency;

  GameManager();

  void Awake() override;
  void OnDestroy() override;

  int32_t Fish() const { return progress_.fish; }
  int32_t GFish() const { return progress_.Gfish; }
  int32_t Lives() const { return progress_.lives; }
  uint64_t LivesAssignedTime() const { return progress_.lifeAssignedTime; }
  // Milliseconds of waiting for one new life.
  float MsNewLifeTime() const { return msNewLifeTime; }

  void AddFish(int32_t amount) override { progress_.fish += amount; }
  void RemoveFish(int32_t amount);
  void AddGfish(int32_t amount) override { progress_.Gfish += amount; }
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
  static void Spend(int32_t& balance, int32_t amount, const char* refusal);
  // Whether `index` addresses an entry of an array of `size`; logs the caller's mistake if not.
  static bool InRange(int32_t index, size_t size, const char* what);

  static PlayerData InitialProgress();
  // Writes the record with the quests given and the tutorial marked as finished.
  void Save(SavedQuestList quests, uint64_t questTime);

  float msNewLifeTime = 720000;
};

}  // namespace floe
