/*
 * Fills the panel's slots from the quest manager's active quests and keeps the countdown text
 * current. Awake collects the slots and schedules a first ReadQuests, which empties them all
 * before handing out quest names. UpdateQuestsDisplay repeats that and then has each slot draw its
 * progress. Without a quest manager the slots stay empty and the countdown text is left as it was.
 */
#include "quests/InGameQuestUI.h"

#include "platform/scene/GameObject.h"
#include "quests/IUpdateDisplayable.h"
#include "quests/QuestManager.h"
#include "quests/QuestObject.h"

namespace floe {

InGameQuestUI::InGameQuestUI() {
  // Must match the name passed to Invoke in Awake.
  RegisterMessage("ReadQuests", &InGameQuestUI::ReadQuests);
}

void InGameQuestUI::Awake() {
  if (GameObject* manager = GameObject::Find("SceneManager"))
    updateDisplay = manager->GetComponent<IUpdateDisplayable>();
  for (GameObject* slot : gameObject().children()) quests.emplace_back(slot);
  Invoke("ReadQuests", 0.1f);
  if (GameObject* window = gameObject().parent())
    if (GameObject* root = window->parent()) root->SetActive(false);
}

void InGameQuestUI::Update() {
  if (updateQuestsTimer && QuestManager::instance)
    updateQuestsTimer->SetText("Refreshes in: " + QuestManager::instance->TimeLeftUntilNewQuests());
}

void InGameQuestUI::EmptyUIQuests() {
  for (const Ref<GameObject>& slot : quests)
    if (QuestObject* shown = slot ? slot->GetComponent<QuestObject>() : nullptr)
      shown->ShowEmpty(checkBoxTicked);
}

void InGameQuestUI::ReadQuests() {
  // Emptying first matters: a slot with no quest, or with a null entry, is skipped below and would
  // otherwise keep its previous quest.
  EmptyUIQuests();
  if (!QuestManager::instance) return;
  const auto& active = QuestManager::instance->Quests();
  // More saved quests than slots (a foreign file) must not write past the last slot.
  for (size_t i = 0; i < active.size() && i < quests.size(); ++i) {
    QuestObject* shown = quests[i] ? quests[i]->GetComponent<QuestObject>() : nullptr;
    if (shown && active[i]) shown->questName = active[i]->QuestName;
  }
}

void InGameQuestUI::UpdateQuestsDisplay() {
  // Names go in before the redraw, so progress is drawn for the current quests.
  ReadQuests();
  for (const Ref<GameObject>& slot : quests)
    if (QuestObject* shown = slot ? slot->GetComponent<QuestObject>() : nullptr)
      shown->UpdateQuestProgressOnUI();
}

}  // namespace floe
