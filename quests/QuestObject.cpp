/*
 * Draws one panel slot by looking its quest up by name in the live manager each time, so no quest
 * pointer is kept past a removal.
 */
#include "quests/QuestObject.h"

#include "quests/IUpdateDisplayable.h"
#include "quests/InGameQuestUI.h"
#include "quests/QuestManager.h"

namespace floe {
namespace {

void Show(const Ref<UIText>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// Clearing the name makes UpdateQuestProgressOnUI return early, so these placeholders stay until a
// name is set again.
void QuestObject::ShowEmpty(const std::string& tickedBox) {
  questName.clear();
  Show(description, "Completed");
  Show(progress, "-");
  Show(rewards, "-");
  if (completed) completed->sprite = tickedBox;
}

void QuestObject::UpdateQuestProgressOnUI() {
  if (!QuestManager::instance || questName.empty()) return;
  const Quest* quest = nullptr;
  for (const Ref<Quest>& active : QuestManager::instance->Quests())
    if (active && active->QuestName == questName) {
      quest = active.get();
      break;
    }
  if (!quest) return;
  Show(description, quest->Description);
  // The same goal CheckGoals reads; 12 of 25 shows as "12/25".
  const Goal& first = *quest->Goals.front();
  Show(progress,
       std::to_string(first.CurrentAmount()) + "/" + std::to_string(first.RequiredAmount));
  Show(rewards, std::to_string(quest->Reward->Fish));
  if (completed && questUI)
    completed->sprite = quest->Completed ? questUI->checkBoxTicked : questUI->checkBox;
}

void QuestObject::CollectReward() {
  // Comes before the redraws so that they show the state after the payout.
  if (QuestManager::instance) QuestManager::instance->RemoveQuest(questName);
  if (!questUI) return;
  questUI->UpdateQuestsDisplay();
  if (questUI->updateDisplay) questUI->updateDisplay->UpdateDisplay();
}

}  // namespace floe
