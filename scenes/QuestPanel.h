#pragma once
#include "platform/scene/GameObject.h"
#include "scenes/MainScreenScene.h"

namespace floe {

// The quest panel: three quest slots with description, progress, fish reward and check box,
// the countdown to the next draw above them and a hint below. Pressing a slot collects its
// quest when it is done (its box is ticked).
namespace QuestPanel {

// Fills the slot area of a panel: `content` must be a grandchild of the panel root (the root,
// a window, then the area) with a point-anchored rectangle; the countdown and the hint go into
// the window around it. The controller on `content` hides the root when it wakes.
void Fill(GameObject& content);
// Fills the main screen's quest panel and refreshes it each time its button opens it.
void Host(const MainScreenScene::QuestPanelParts& parts);
// A whole panel "QuestPanel" on `canvas` (a dimmed screen, the window "QuestDialog" with its
// title and close button, the area "QuestContent"), for screens that do not bring their own.
GameObject& Create(GameObject& canvas);
// Opens the panel with the quests as they are now: the controller refreshes every slot.
void Show(GameObject& panel);
void Hide(GameObject& panel);

}  // namespace QuestPanel
}  // namespace floe
