#pragma once
#include "board/BoardBuilder.h"
#include "board/BoardLayout.h"
#include "platform/scene/GameObject.h"
#include "scenes/BoardViewport.h"

namespace floe {

class Camera;

// A playable board scene from a loaded board: the camera showing the board's six columns
// across the screen and following the character up, the water, the sound manager, the run
// flags, the ice and the hazards (under the root "Board NAME", `board.root`), the character at
// its start, the object "A*" and the touch input. Pickups are the scene's to place.
class BoardScene {
 public:
  struct Built {
    Camera* camera = nullptr;
    GameObject* player = nullptr;
    GameObject* astar = nullptr;
    BoardBuilder::Placed board;
  };
  static constexpr float kWalkingSpeed = 2;
  // `topBand`: the canvas units of the screen's opaque band across the top, which the camera
  // keeps the board below.
  static Built Build(const BoardLayout& layout, float walkingSpeed = kWalkingSpeed,
                     float topBand = BoardViewport::kTopBand);
  // The same scene around one chunk of the endless track, placed as the track places it
  // (hazards, the ice under pickups, the side walls; no free-block list in `board`), with the
  // character at the middle of its bottom row.
  static Built BuildChunk(const BoardLayout& layout, float walkingSpeed);
  // The main camera, tagged "MainCamera", showing the world below the screen's top band
  // (BoardViewport).
  static Camera& CreateCamera(float topBand = BoardViewport::kTopBand);

 private:
  static Built Build(const BoardLayout& layout, float walkingSpeed, bool asChunk, float topBand);
};

}  // namespace floe
