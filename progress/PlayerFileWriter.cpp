#include "progress/PlayerFileWriter.h"

#include <typeinfo>

#include "nrbf/NrbfArena.h"
#include "nrbf/NrbfStreamWriter.h"
#include "progress/SaveLayouts.h"
#include "quests/CollectGoal.h"
#include "quests/PowerupGoal.h"

namespace floe {
namespace {

// An object referred to and not yet written: what it is, its id, and the data it comes from.
struct Pending {
  enum class Kind { Int32Array, BooleanArray, Quests, Quest, GoalList, GoalItems, Goal, Reward };
  Kind kind;
  int32_t id;
  const void* data;
};

// Capacity of a list grown by Add from empty: 0, 4, 8, 16, ...
size_t ListCapacity(size_t count) {
  if (count == 0) return 0;
  size_t capacity = 4;
  while (capacity < count) capacity *= 2;
  return capacity;
}

class Walker {
 public:
  explicit Walker(const PlayerData& data) : out_(512 + QuestCount(data) * 768) {
    queue_.reserve(64);
    goalLayouts_.reserve(6);
  }

  std::vector<uint8_t> Run(const PlayerData& data) {
    out_.Header();
    Player(data);
    for (size_t next = 0; next < queue_.size(); ++next) Write(queue_[next]);
    return out_.Finish();
  }

 private:
  static size_t QuestCount(const PlayerData& data) {
    return data.activeQuests ? data.activeQuests->size() : 0;
  }

  // A member or slot that refers to an object: null, or a reference to it, queued.
  void Refer(Pending::Kind kind, const void* data) {
    if (data == nullptr) return out_.Null();
    int32_t id = out_.NewObject();
    queue_.push_back(Pending{kind, id, data});
    out_.Reference(id);
  }

  void Player(const PlayerData& data) {
    out_.ClassStart(1, SaveLayouts::Player());
    out_.Int32(data.fish);
    out_.Int32(data.Gfish);
    out_.Boolean(data.finishedTutorial);
    Refer(Pending::Kind::Int32Array, &data.upgradesLevels);
    Refer(Pending::Kind::Int32Array, &data.powerupUses);
    Refer(Pending::Kind::Quests, data.activeQuests ? &*data.activeQuests : nullptr);
    out_.UInt64(data.questsAssignedTime);
    Refer(Pending::Kind::BooleanArray, &data.characters);
    out_.Int32(data.specialCurrency);
    out_.UInt64(data.lifeAssignedTime);
    out_.Int32(data.lives);
  }

  void Write(const Pending& item) {
    switch (item.kind) {
      case Pending::Kind::Int32Array:
        return out_.Int32Array(item.id, *static_cast<const std::vector<int32_t>*>(item.data));
      case Pending::Kind::BooleanArray:
        return out_.BooleanArray(item.id, *static_cast<const std::vector<bool>*>(item.data));
      case Pending::Kind::Quests:
        return Quests(item.id,
                      *static_cast<const std::vector<std::shared_ptr<QuestSaving>>*>(item.data));
      case Pending::Kind::Quest:
        return Quest(item.id, *static_cast<const QuestSaving*>(item.data));
      case Pending::Kind::GoalList:
        return GoalList(item.id, *static_cast<const QuestSaving*>(item.data));
      case Pending::Kind::GoalItems:
        return GoalItems(item.id, *static_cast<const QuestSaving*>(item.data));
      case Pending::Kind::Goal:
        return Goal(item.id, *static_cast<const floe::Goal*>(item.data));
      case Pending::Kind::Reward:
        return Reward(item.id, *static_cast<const ItemReward*>(item.data));
    }
  }

  // Slots of an array of records: runs of nulls in one record each, as the formatter writes.
  template <class Entry>
  void Slots(Pending::Kind kind, const std::vector<std::shared_ptr<Entry>>& entries,
             size_t capacity) {
    size_t nulls = 0;
    for (const auto& entry : entries) {
      if (!entry) {
        ++nulls;
        continue;
      }
      out_.NullRun(nulls);
      nulls = 0;
      Refer(kind, entry.get());
    }
    out_.NullRun(nulls + capacity - entries.size());
  }

  void Quests(int32_t id, const std::vector<std::shared_ptr<QuestSaving>>& quests) {
    out_.ClassArrayStart(id, quests.size(), SaveLayouts::QuestElement());
    Slots(Pending::Kind::Quest, quests, quests.size());
  }

  void Quest(int32_t id, const QuestSaving& quest) {
    out_.ClassStart(id, SaveLayouts::Quest());
    Refer(Pending::Kind::GoalList, &quest);  // the list is there even when it is empty
    out_.String(quest.QuestName);
    out_.String(quest.Description);
    Refer(Pending::Kind::Reward, quest.Reward.get());
    out_.Boolean(quest.Completed);
  }

  void GoalList(int32_t id, const QuestSaving& quest) {
    out_.ClassStart(id, *SaveLayouts::GoalList().layout);
    Refer(Pending::Kind::GoalItems, &quest);
    auto count = static_cast<int32_t>(quest.Goals.size());
    out_.Int32(count);
    out_.Int32(count);  // _version: one modification per Add
  }

  void GoalItems(int32_t id, const QuestSaving& quest) {
    size_t capacity = ListCapacity(quest.Goals.size());
    out_.ClassArrayStart(id, capacity, SaveLayouts::GoalList().elementType);
    Slots(Pending::Kind::Goal, quest.Goals, capacity);
  }

  void Goal(int32_t id, const floe::Goal& goal) {
    // The class found by its type, cheaper than by name or by a cast per kind.
    const std::type_info& type = typeid(goal);
    const NrbfClassLayout* layout = nullptr;
    for (auto& [known, knownLayout] : goalLayouts_) {
      if (known == &type) layout = knownLayout;
    }
    if (layout == nullptr) {
      layout = &SaveLayouts::Goal(goal.ClassName());
      goalLayouts_.emplace_back(&type, layout);
    }
    out_.ClassStart(id, *layout);
    if (type == typeid(CollectGoal)) {
      out_.Int32(static_cast<const CollectGoal&>(goal).CollectibleID);
    } else if (type == typeid(PowerupGoal)) {
      out_.Int32(static_cast<const PowerupGoal&>(goal).PowerupID);
    } else if (SaveLayouts::OwnGoalMember(layout->name) != nullptr) {
      // A kind derived from one of the two: the cast finds its own member.
      if (auto* collect = dynamic_cast<const CollectGoal*>(&goal)) {
        out_.Int32(collect->CollectibleID);
      } else if (auto* powerup = dynamic_cast<const PowerupGoal*>(&goal)) {
        out_.Int32(powerup->PowerupID);
      }
    }
    out_.Int32(goal.CurrentAmount());
    out_.String(goal.Description);
    out_.Boolean(goal.Completed);
    out_.Int32(goal.RequiredAmount);
  }

  void Reward(int32_t id, const ItemReward& reward) {
    out_.ClassStart(id, SaveLayouts::Reward());
    out_.Int32(reward.Fish);
    out_.Int32(reward.GFish);
    Refer(Pending::Kind::Int32Array, &reward.Powerups);
  }

  using GoalLayout = std::pair<const std::type_info*, const NrbfClassLayout*>;
  NrbfArena arena_;  // the queue's room while a save file's worth fits
  NrbfStreamWriter out_;
  NrbfArenaVector<GoalLayout> goalLayouts_{NrbfArenaAllocator<GoalLayout>(&arena_)};
  // Written from the front, in order of first reference.
  NrbfArenaVector<Pending> queue_{NrbfArenaAllocator<Pending>(&arena_)};
};

}  // namespace

std::vector<uint8_t> PlayerFileWriter::Write(const PlayerData& data) {
  return Walker(data).Run(data);
}

}  // namespace floe
