#pragma once
#include "platform/scene/Component.h"

namespace floe {

// The run state on the object "InGame". For now it holds only the two class-wide run flags
// that the board and the character read; the run start and the end-of-run test join it later.
class InGame : public Component {
 public:
  // The character is alive and the run goes on.
  static inline bool playerAlive = true;
  // The pause screen is up; touches are ignored.
  static inline bool gamePaused = false;
};

}  // namespace floe
