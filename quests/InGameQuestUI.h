#pragma once
// The quest panel's controller: one slot per active quest with its description, progress,
// reward and check box, and the countdown to the next draw. It sits on the slots' parent, the
// grandchild of the panel root, and hides the panel when it is created; whatever shows the
// panel calls UpdateQuestsDisplay.

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIText.h"

namespace floe {

class GameObject;
class IUpdateDisplayable;

class InGameQuestUI : public Component {
 public:
  InGameQuestUI();

  // The balances' screen on "SceneManager"; a component of this scene, or null without one.
  IUpdateDisplayable* updateDisplay = nullptr;
  std::vector<Ref<GameObject>> quests;  // the slots, in child order
  std::string checkBox = "checkbox.svg";
  std::string checkBoxTicked = "checkbox_ticked.svg";
  Ref<UIText> updateQuestsTimer;

  void Awake() override;
  void Update() override;

  // Refills every slot from the active quests and redraws it.
  void UpdateQuestsDisplay();
  // Slot i shows active quest i; the slots beyond them show the empty state.
  void ReadQuests();
  void EmptyUIQuests();
};

}  // namespace floe
