#pragma once
// The player's active quests: at most three, drawn at random from a backlog of quest kinds and
// valid for 24 hours from the draw. At each start of the game it restores them from the player
// file, or draws new ones on the first start and once the period has run out (only then). It
// re-checks them at the end of every run, pays a completed quest when the player collects it,
// and gives the progress store the records it saves. It keeps itself in `instance` and lives as
// long as the game, with its quest-holder object.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "quests/Quest.h"
#include "quests/QuestRecordSource.h"

namespace floe {

class GameObject;

class QuestManager : public Component, public QuestRecordSource {
 public:
  static inline QuestManager* instance = nullptr;
  static constexpr int32_t maxQuests = 3;

  // The quest kind names to draw from; must name at least three different kinds.
  std::vector<std::string> questsBacklog;
  // The quest-holder object: the quests are its components. A child of this object, so it
  // survives scene loads with it.
  Ref<GameObject> quests;
  std::string questType;  // the kind drawn last
  float msTimeToWait = 86'400'000;
  // Tick count of the last draw.
  uint64_t QuestsAssignedTime = 0;

  QuestManager();

  void Awake() override;
  void OnDestroy() override;

  // The active quests, in panel order.
  const std::vector<Ref<Quest>>& Quests() const { return questList; }
  int32_t QuestsAssigned() const { return questsAssigned; }

  // Draws until three quests are active, then saves one second later.
  void NewQuests();
  void AssignQuest();
  // A backlog entry among the first `max` that is not active; empty (and logged) when none is.
  std::string PickRandomQuests(int max);
  // The end of a run: every quest takes its first goal's state, then the progress is saved.
  void UpdateQuests();
  void CheckQuest();
  void SaveDelay();
  // Pays and removes the first active quest of that name if it is completed, then saves. The
  // freed place stays empty until the next draw.
  void RemoveQuest(const std::string& questName);
  // One record per active quest, sharing the quest's goals and reward.
  std::vector<std::shared_ptr<QuestSaving>> SaveQuests() override;
  uint64_t QuestTime() const override { return QuestsAssignedTime; }
  // Time left in the period, "07h 05m"; negative once it has run out ("00h -01m").
  std::string TimeLeftUntilNewQuests() const;
  // Restarts the period now.
  void ceva();

  // Why a backlog cannot be drawn from (an unknown name, fewer than three different kinds).
  static std::optional<std::string> BacklogProblem(const std::vector<std::string>& backlog);
  // The object "QuestManager" with its quest-holder child "Quests". Throws
  // std::invalid_argument with the reason when the backlog cannot be drawn from: such a backlog
  // would never finish drawing.
  static GameObject& CreateObject(std::vector<std::string> backlog);

 private:
  void LoadQuests();
  void RestoreQuests(const std::vector<std::shared_ptr<QuestSaving>>& saved);
  // Whether the holder holds a quest of exactly that kind.
  bool Holds(const std::string& kindName) const;
  // Whether the entry names a kind that is not active yet.
  bool Drawable(const std::string& entry) const;
  bool AnyDrawable(int max) const;
  float SecondsLeft() const;
  void Save();

  std::vector<Ref<Quest>> questList;  // components of the holder object
  int32_t questsAssigned = 0;
};

}  // namespace floe
