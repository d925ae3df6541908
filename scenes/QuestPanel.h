#pragma once
#include "platform/scene/GameObject.h"

namespace floe {

// The quest panel of the main screen: a window over a dimmed screen with the three quest
// slots, the countdown to the next draw and a close button. Pressing a slot collects its
// quest when it is done (its box is ticked).
namespace QuestPanel {

// The panel root "QuestPanel" on `canvas`, holding "QuestWindow" and in it the slot container
// "QuestSlots" (the controller) with the slots "Quest1" to "Quest3". It hides itself when its
// controller wakes; open it with Show.
GameObject& Create(GameObject& canvas);
// Opens the panel with the quests as they are now.
void Show(GameObject& panel);
void Hide(GameObject& panel);

}  // namespace QuestPanel
}  // namespace floe
