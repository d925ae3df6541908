/*
 * Builds a quest from its kind, copies completion from the front goal on request and pays the fish
 * reward.
 */
#include "quests/Quest.h"

#include "platform/log/Debug.h"

namespace floe {

Quest::Quest(const QuestKind& kind, std::vector<std::shared_ptr<Goal>> savedGoals)
    : Goals(std::move(savedGoals)), kind_(&kind) {
  std::erase(Goals, nullptr);  // the rotation skips such records; never count through a null
  QuestName = kind.name;
  Description = kind.description;
  Reward = std::make_shared<ItemReward>(kind.rewardFish, 0, ItemReward::Powerup::extrablock, 0);
  Goals.push_back(kind.MakeGoal());
  for (const auto& goal : Goals) goal->Init();
}

void Quest::CheckGoals() {
  // The constructor always appends an entry, so front() has one even without saved goals.
  Completed = Goals.front()->Completed;
}

void Quest::GiveReward() {
  Debug::Log("Rewarding player");
  Reward->GiveReward();
}

}  // namespace floe
