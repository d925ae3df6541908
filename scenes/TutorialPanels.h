#pragma once
#include "platform/scene/GameObject.h"

namespace floe {

// The tutorial's screen, the canvas "TutorialUI": the chain of seven panels with their texts
// (a welcome, the snap, three height steps with their hints, the last word and the closing
// message) and a way back to the main screen. Only the first panel is on when it is built.
// The panels take no touches: every touch reaches the board.
class TutorialPanels {
 public:
  struct Parts {
    GameObject* canvas = nullptr;
    GameObject* panels[7] = {};   // Tutorial1 .. Tutorial6, TutorialEnd
    GameObject* hints[3] = {};    // of Tutorial3, Tutorial4 and Tutorial5
    GameObject* popup = nullptr;  // TutorialEnd's closing message
  };
  // The steps' components are wired to `iceBlock` (the block of the snap step) and `blockers`
  // (what the fourth step removes).
  static Parts Build(Component* iceBlock, GameObject* blockers);
};

}  // namespace floe
