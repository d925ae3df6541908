#include "quests/QuestFixture.h"

#include "app/LongLivedObjects.h"
#include "progress/SaveRecordJson.h"
#include "quests/QuestKinds.h"
#include "run/InGameEvents.h"

namespace floe::testing {

QuestManager& QuestFixture::Start() {
  CreateLongLivedObjects();
  LoadScene("Empty", [] {});
  EXPECT_NE(QuestManager::instance, nullptr);
  return *QuestManager::instance;
}

QuestManager& QuestFixture::Restart(int64_t later) {
  StopEngine();
  options_.clockTicks = kStartTicks + later;
  StartEngine();
  return Start();
}

std::shared_ptr<QuestSaving> QuestFixture::Record(const std::string& kind, int32_t amount) {
  const QuestKind* found = QuestKinds::Find(kind);
  EXPECT_NE(found, nullptr) << kind;
  auto record = std::make_shared<QuestSaving>();
  if (!found) return record;
  std::shared_ptr<Goal> goal = found->MakeGoal();
  goal->SetCurrentAmount(amount);
  goal->Evaluate();
  record->Goals = {goal};
  record->QuestName = found->name;
  record->Description = found->description;
  record->Reward =
      std::make_shared<ItemReward>(found->rewardFish, 0, ItemReward::Powerup::extrablock, 0);
  record->Completed = goal->Completed;
  return record;
}

void QuestFixture::WriteQuests(const std::vector<std::shared_ptr<QuestSaving>>& quests,
                               int64_t ago) {
  PlayerData data = PlayerData::Default();
  data.finishedTutorial = true;
  data.activeQuests = quests;
  data.questsAssignedTime = static_cast<uint64_t>(kStartTicks - ago);
  WritePlayer(data);
}

std::vector<std::string> QuestFixture::ActiveNames() {
  std::vector<std::string> names;
  for (const Ref<Quest>& quest : QuestManager::instance->Quests())
    names.push_back(quest ? quest->QuestName : "gone");
  return names;
}

Quest& QuestFixture::Active(size_t index) {
  return *QuestManager::instance->Quests().at(index);
}

std::vector<std::string> QuestFixture::SavedNames() const {
  std::vector<std::string> names;
  SaveRecordJson::Json saved = SaveRecordJson::ToJson(ReadPlayer());
  for (const auto& quest : saved["activeQuests"])
    names.push_back(quest.is_null() ? "null" : quest["QuestName"].get<std::string>());
  return names;
}

void Collect(int id, int times) {
  TestCollectible collectible(id);
  for (int i = 0; i < times; ++i) InGameEvents::ItemCollected(collectible);
}

void EndRun(int distance) {
  TestPlayer player(distance);
  InGameEvents::GameOver(player);
}

void Snap(int times) {
  for (int i = 0; i < times; ++i) InGameEvents::IceBlockSnapped();
}

}  // namespace floe::testing
