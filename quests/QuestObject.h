#pragma once
// One slot of the quest panel: the quest it shows (by name; empty for an empty slot), its
// labels and check box, and the collect action bound to the slot's button.

#include <string>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace floe {

class InGameQuestUI;

class QuestObject : public Component {
 public:
  std::string questName;
  Ref<UIText> description;
  Ref<UIText> progress;
  Ref<UIText> rewards;
  Ref<UIImage> completed;
  Ref<InGameQuestUI> questUI;

  // Collects the quest if it is completed (otherwise nothing happens), then redraws the panel
  // and the screen's balances.
  void CollectReward();
  // Shows the slot's quest: description, first goal's progress, reward fish, check box. An
  // empty slot, or a name no active quest has, is left as it is.
  void UpdateQuestProgressOnUI();
  // The state of a slot without a quest: "Completed", "-", "-" and a ticked box.
  void ShowEmpty(const std::string& tickedBox);
};

}  // namespace floe
