#pragma once
#include <string>

#include "board/BoardLayout.h"
#include "scenes/BoardScene.h"
#include "scenes/TutorialPanels.h"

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

 private:
  // The block the turn step's hint points at, and the arrow's drawing order (over the ice and
  // the character, under the markers of a held block).
  static constexpr char kTurnBlock = 'b';
  static constexpr int kArrowOrder = 35;
  static void PointAtTurnBlock(const BoardLayout& layout, const BoardScene::Built& built,
                               const TutorialPanels::Parts& panels);
};

}  // namespace floe
