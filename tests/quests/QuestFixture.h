#pragma once
// The game started as main starts it (the long-lived objects, then a scene) over real player
// files, with helpers to put chosen quests in the file and to raise the run's events on the
// real event bus.

#include <string>
#include <vector>

#include "pickups/ICollectible.h"
#include "progress/SaveFixture.h"
#include "quests/QuestManager.h"
#include "run/IPlayer.h"

namespace floe::testing {

// A pickup as the bus carries it: only its ID matters to the listeners.
class TestCollectible : public ICollectible {
 public:
  explicit TestCollectible(int id) : id_(id) {}
  int ID() const override { return id_; }
  void Collect() override {}

 private:
  int id_;
};

// The character as the end of a run reports it.
class TestPlayer : public IPlayer {
 public:
  explicit TestPlayer(int distance) : distance_(distance) {}
  int Distance() const override { return distance_; }
  void SetDistance(int distance) override { distance_ = distance; }
  void Die() override {}

 private:
  int distance_;
};

class QuestFixture : public SaveFixture {
 protected:
  QuestManager& Start();
  // Stops the game and starts it again `later` ticks after the fixture's start time.
  QuestManager& Restart(int64_t later = 0);
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

  // A saved quest of `kind` whose one goal stands at `amount` (completed once it reaches the
  // requirement, as the goal would have marked itself).
  static std::shared_ptr<QuestSaving> Record(const std::string& kind, int32_t amount = 0);
  // A player file holding these quests, drawn `ago` ticks before the fixture's start time.
  void WriteQuests(const std::vector<std::shared_ptr<QuestSaving>>& quests, int64_t ago = 0);
  // The active quests' names, in panel order.
  static std::vector<std::string> ActiveNames();
  static Quest& Active(size_t index);
  // The quests of the player file on disk, by name (null entries as "null").
  std::vector<std::string> SavedNames() const;
};

// The run's events, raised on the real event bus as the pickups, the board and the character
// raise them.
void Collect(int id, int times = 1);
void EndRun(int distance);
void Snap(int times = 1);

}  // namespace floe::testing
