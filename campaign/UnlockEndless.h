#pragma once
// The trigger in a level's content that opens the endless mode: once the character reaches
// its row, the setting "TutorialDone" is 1 (read by the main screen).

#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace floe {

class GameObject;

class UnlockEndless : public Component {
 public:
  int row = 0;

  void Start() override;
  void Update() override;

  // The character is on `row` or above it (within half a cell).
  static bool Crossed(GameObject& player, int row);

 private:
  Ref<GameObject> player_;  // the scene's "Player"
  bool done_ = false;
};

}  // namespace floe
