#pragma once
#include <string>

#include "board/BoardLayout.h"

namespace floe {

// The scene "Tutorial" (build position 2): the fixed board of content/tutorial/tutorial.txt,
// where the character walks as in any run while the chain of panels guides a first climb. A
// fall loads the scene again; the end records the tutorial as finished and returns to the main
// screen. The board's design is explained in content/README.md.
class TutorialScene {
 public:
  static constexpr const char* kName = "Tutorial";
  static constexpr int kBuildIndex = 2;
  static constexpr float kWalkingSpeed = 2.5f;
  static constexpr const char* kBoard = "tutorial/tutorial.txt";

  static void BuildFromContent();
  // What is wrong with a board for the tutorial, or "".
  static std::string Check(const BoardLayout& layout);
  static void Build(const BoardLayout& layout);
};

}  // namespace floe
