#pragma once
#include "menus/TutorialOffer.h"
#include "platform/scene/GameObject.h"

namespace floe {

// The main screen's way into the tutorial: the offer that opens at once for a player who has
// not finished it (a dialog over the screen, below the consent panel) and the component behind
// the extra options' "Tutorial" row.
class TutorialEntry {
 public:
  static TutorialOffer& Build(GameObject& canvas);
};

}  // namespace floe
