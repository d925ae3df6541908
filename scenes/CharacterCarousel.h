#pragma once
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "shop/ICarouselScreen.h"

namespace floe {

// The main screen's character carousel: the seven characters side by side one screen width
// apart, dragged sideways or stepped with the arrows, the name above them, the progress toward
// a locked character's price below, and `playButton` turned into its play/unlock button. It
// opens on the character selected last (character 0 at the first start).
class CharacterCarousel {
 public:
  static constexpr float kSpacing = 1080;  // one canvas width: the wrap needs a screen apart

  static void Build(GameObject& canvas, Button& playButton, ICarouselScreen& screen);
};

}  // namespace floe
