#pragma once
// A small task offered between runs ("Collect 25 fish") with a fish reward that the player
// collects from the quest panel once it is done. The rotation adds one to its quest-holder
// object per active quest; its kind fills in its texts, reward and goal when it is created.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "quests/Goal.h"
#include "quests/ItemReward.h"
#include "quests/QuestKind.h"

namespace floe {

class Quest : public Component {
 public:
  // A new quest of `kind`. A quest restored from the player file passes its saved goals: they
  // come first in the list, followed by the kind's fresh goal, and the first one keeps deciding
  // completion. Every goal of the list is subscribed to its event.
  explicit Quest(const QuestKind& kind, std::vector<std::shared_ptr<Goal>> savedGoals = {});

  const QuestKind& kind() const { return *kind_; }

  // Completed follows the first goal.
  void CheckGoals();
  // Logs "Rewarding player" and pays the reward (the caller saves).
  void GiveReward();

  std::vector<std::shared_ptr<Goal>> Goals;  // never empty, no entry null
  std::string QuestName;
  std::string Description;
  std::shared_ptr<ItemReward> Reward;
  bool Completed = false;

 private:
  const QuestKind* kind_;  // an entry of the static registry
};

}  // namespace floe
