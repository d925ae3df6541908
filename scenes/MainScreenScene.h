#pragma once
#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace floe {

// The scene "MainScreen": the hub. Along the top the lives with the time until the next one,
// the fish and the golden fish (each with a way into the shop's fish tab) and the sound
// switches; the game's name and the character carousel in the middle; the play button; the
// shop, quests, leaderboard and extra-options buttons along the bottom. The start choice, the
// extra options, the quest panel and the consent panel open over it.
class MainScreenScene {
 public:
  // What the quest panel's builder gets: the panel (active while it is built), the area for
  // the quest slots, and the button that opens the panel (already showing it when pressed).
  struct QuestPanelParts {
    GameObject& panel;
    GameObject& content;
    Button& openButton;
  };
  using QuestPanelBuilder = std::function<void(const QuestPanelParts&)>;

  // Fills the quest panel in every later build of the scene. Without a builder the panel
  // says the quests are on their way and starts hidden; with one, the builder decides how
  // the panel starts (its controller hides it when created).
  static void SetQuestPanelBuilder(QuestPanelBuilder builder);

  static void Build();
};

}  // namespace floe
