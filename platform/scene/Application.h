#pragma once

namespace floe {

// The application as a whole.
class Application {
 public:
  // Ends the game loop after the current frame, as a player closing the app would.
  static void Quit();
  static bool QuitRequested();
};

}  // namespace floe
