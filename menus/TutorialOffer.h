#pragma once
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace floe {

// The main screen's offer of the tutorial: shown once a session, at once, to a player who has
// not finished it (`GameManager::tutorialDone` false). The tutorial stays in the extra options
// for later. The panel is the scene's (owned by the engine, living as long as the main screen).
class TutorialOffer : public Component {
 public:
  static constexpr const char* kScene = "Tutorial";
  Ref<GameObject> offerPanel;

  void Start() override;
  // Loads the tutorial scene.
  void PlayTutorial();
  void Later();
};

}  // namespace floe
