#pragma once
#include "platform/scene/Component.h"

namespace floe {

class GameObject;

// Snow that melts instead of vanishing: when something made of snow is removed (the tutorial's
// snow bank), a picture-only copy of each of its pieces stays behind and sinks into the water
// over `kSeconds`, the top pieces first, fading to melt water with a ripple; then it removes
// itself. The removed object itself goes at once, as the game's rules want. Nothing is left
// behind under reduced motion.
class MeltAway : public Component {
 public:
  static constexpr float kSeconds = 0.45f;  // one piece's melt
  static constexpr float kStagger = 0.06f;  // each piece below starts this much later
  static constexpr float kLowest = 0.15f;   // the height left of a piece at the end

  // Leaves melting copies of every picture on `snow` and its children.
  static void Play(const GameObject& snow);
  void Update() override;

  float delay = 0;

 private:
  float age_ = 0;
  bool rippled_ = false;
};

}  // namespace floe
