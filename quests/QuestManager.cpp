#include "quests/QuestManager.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/log/Debug.h"
#include "platform/scene/EngineSlot.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "quests/IQuestStore.h"
#include "quests/QuestKinds.h"

namespace floe {
namespace {

uint64_t NowTicks() {
  return static_cast<uint64_t>(Clock::NowTicks());
}

// Elapsed milliseconds since a tick count: an unsigned difference, so a clock set back reads
// as a very long time.
float MillisecondsSince(uint64_t stamp) {
  uint64_t elapsed = NowTicks() - stamp;
  return static_cast<float>(elapsed / static_cast<uint64_t>(Clock::kTicksPerMillisecond));
}

// At least two digits, the sign in front: -1 reads "-01", as the countdown shows it.
std::string TwoDigits(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// Truncates towards zero. The seconds of a clock set far back reach about 1.8e12, beyond an
// int32; they are taken whole in 64 bits, clamped to a range far inside that type.
int64_t WholeSeconds(float seconds) {
  constexpr float kLimit = 1e15f;
  if (!(seconds > -kLimit)) return static_cast<int64_t>(-kLimit);
  if (!(seconds < kLimit)) return static_cast<int64_t>(kLimit);
  return static_cast<int64_t>(std::trunc(seconds));
}

// A saved text, a null one (where the record keeps nulls) as empty.
template <class Text>
std::string TextOf(const Text& text) {
  if constexpr (requires { text.value_or(""); }) {
    return text.value_or("");
  } else {
    return text;
  }
}

}  // namespace

QuestManager::QuestManager() {
  RegisterMessage("NewQuests", &QuestManager::NewQuests);
  RegisterMessage("UpdateQuests", &QuestManager::UpdateQuests);
  RegisterMessage("SaveDelay", &QuestManager::SaveDelay);
}

std::optional<std::string> QuestManager::BacklogProblem(const std::vector<std::string>& backlog) {
  std::set<std::string> kinds;
  for (const std::string& entry : backlog) {
    if (!QuestKinds::Find(entry)) return "The quest backlog names no quest kind \"" + entry + "\"";
    kinds.insert(entry);
  }
  if (kinds.size() < static_cast<size_t>(maxQuests)) {
    return "The quest backlog names " + std::to_string(kinds.size()) +
           " different quest kinds; the rotation draws " + std::to_string(maxQuests) +
           " different ones and needs at least as many";
  }
  return std::nullopt;
}

GameObject& QuestManager::CreateObject(std::vector<std::string> backlog) {
  if (auto problem = BacklogProblem(backlog)) throw std::invalid_argument(*problem);
  GameObject& object = GameObject::Create("QuestManager");
  GameObject& holder = GameObject::Create("Quests", &object);
  auto& manager = object.AddComponent<QuestManager>();
  manager.questsBacklog = std::move(backlog);
  manager.quests = holder;
  return object;
}

void QuestManager::Awake() {
  if (!ClaimSingleton(instance, *this)) return;
  EngineSlot<QuestRecordSource>::Set(this);
  LoadQuests();
}

void QuestManager::OnDestroy() {
  EngineSlot<QuestRecordSource>::Release(this);
  ReleaseSingleton(instance, *this);
}

void QuestManager::LoadQuests() {
  // Without a progress store there is no file: as on a first start.
  IQuestStore* store = EngineSlot<IQuestStore>::Get();
  SavedQuests data = store ? store->LoadQuests() : SavedQuests{};
  QuestsAssignedTime = data.assignedTime;
  if (QuestsAssignedTime == 0) {
    NewQuests();
    return;
  }
  if (SecondsLeft() < 0) {
    // The saved quests are dropped: the next save replaces them.
    Invoke("NewQuests", 1);
    return;
  }
  if (!data.quests) return;
  RestoreQuests(*data.quests);
  Invoke("UpdateQuests", 1);
}

// A record that cannot become a quest is left out, so that a damaged or foreign entry never
// stops the others from coming back.
void QuestManager::RestoreQuests(const std::vector<std::shared_ptr<QuestSaving>>& saved) {
  if (!quests) return;
  for (const auto& record : saved) {
    if (!record) {
      Debug::Log("Skipped an empty saved quest");
      continue;
    }
    std::string name = TextOf(record->QuestName);
    const QuestKind* kind = QuestKinds::Find(name);
    if (!kind) {
      Debug::LogWarning("Skipped a saved quest of no known kind: \"" + name + "\"");
      continue;
    }
    if (std::find(record->Goals.begin(), record->Goals.end(), nullptr) != record->Goals.end()) {
      Debug::LogWarning("Skipped the saved quest " + name + ": a goal is missing");
      continue;
    }
    questList.push_back(quests->AddComponent<Quest>(*kind, record->Goals));
    questsAssigned += 1;
  }
}

void QuestManager::NewQuests() {
  QuestsAssignedTime = NowTicks();
  int max = static_cast<int>(questsBacklog.size());
  while (questsAssigned < maxQuests) {
    // A backlog changed after it was checked may have nothing left to draw: stop rather than
    // draw for ever.
    if (!AnyDrawable(max)) {
      Debug::LogError("The quest backlog has no further quest kind to draw");
      break;
    }
    questType = PickRandomQuests(max);
    AssignQuest();
  }
  Invoke("SaveDelay", 1);
}

std::string QuestManager::PickRandomQuests(int max) {
  max = std::min(max, static_cast<int>(questsBacklog.size()));
  if (!AnyDrawable(max)) {
    Debug::LogError("The quest backlog has no further quest kind to draw");
    return "";
  }
  while (true) {
    const std::string& entry = questsBacklog[static_cast<size_t>(Random::Range(0, max))];
    if (Drawable(entry)) return entry;
  }
}

void QuestManager::AssignQuest() {
  if (questsAssigned > 2) return;
  const QuestKind* kind = QuestKinds::Find(questType);
  if (!kind || !quests) {
    Debug::LogError("No quest kind named \"" + questType + "\" to assign");
    return;
  }
  questsAssigned += 1;
  questList.push_back(quests->AddComponent<Quest>(*kind));
}

bool QuestManager::Holds(const std::string& kindName) const {
  if (!quests) return false;
  for (const Quest* quest : quests->GetComponents<Quest>())
    if (quest->kind().name == kindName) return true;
  return false;
}

bool QuestManager::Drawable(const std::string& entry) const {
  return quests && QuestKinds::Find(entry) && !Holds(entry);
}

bool QuestManager::AnyDrawable(int max) const {
  for (int i = 0; i < max && i < static_cast<int>(questsBacklog.size()); ++i)
    if (Drawable(questsBacklog[static_cast<size_t>(i)])) return true;
  return false;
}

void QuestManager::UpdateQuests() {
  CheckQuest();
}

void QuestManager::CheckQuest() {
  for (const Ref<Quest>& quest : questList)
    if (quest) quest->CheckGoals();
  Save();
}

void QuestManager::SaveDelay() {
  Save();
}

void QuestManager::Save() {
  if (IQuestStore* store = EngineSlot<IQuestStore>::Get()) store->SaveProgress();
}

void QuestManager::RemoveQuest(const std::string& questName) {
  auto found = std::find_if(questList.begin(), questList.end(), [&](const Ref<Quest>& quest) {
    return quest && quest->QuestName == questName;
  });
  if (found == questList.end() || !(*found)->Completed) return;
  // Without the progress store the reward could not be paid: keep the quest for later.
  if (!EngineSlot<IQuestStore>::Get()) {
    Debug::LogError("No progress store to pay the quest " + questName + " into");
    return;
  }
  Quest* quest = found->get();
  quest->GiveReward();
  questsAssigned -= 1;
  GameObject::Destroy(quest);
  questList.erase(found);
  Save();
}

std::vector<std::shared_ptr<QuestSaving>> QuestManager::SaveQuests() {
  std::vector<std::shared_ptr<QuestSaving>> records;
  for (const Ref<Quest>& quest : questList) {
    if (!quest) continue;
    auto record = std::make_shared<QuestSaving>();
    record->Goals = quest->Goals;
    record->QuestName = quest->QuestName;
    record->Description = quest->Description;
    record->Reward = quest->Reward;
    record->Completed = quest->Completed;
    records.push_back(std::move(record));
  }
  return records;
}

float QuestManager::SecondsLeft() const {
  return (msTimeToWait - MillisecondsSince(QuestsAssignedTime)) / 1000;
}

std::string QuestManager::TimeLeftUntilNewQuests() const {
  int64_t seconds = WholeSeconds(SecondsLeft());
  int64_t hours = seconds / 3600;
  int64_t minutes = (seconds - hours * 3600) / 60;
  return TwoDigits(hours) + "h " + TwoDigits(minutes) + "m";
}

void QuestManager::ceva() {
  QuestsAssignedTime = NowTicks();
}

}  // namespace floe
