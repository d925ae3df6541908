#pragma once
#include "platform/scene/Component.h"

namespace floe {

// The melting of an ice block. For now it carries only the switch that a snap turns on; the
// health, the temperature factor and the melting routine join it with the melting.
class IceBlockLife : public Component {
 public:
  // Melting has been switched on (set when the block is snapped; never cleared).
  bool playerOnTop = false;
  void PlayerOnTop() { playerOnTop = true; }
};

}  // namespace floe
