#include "board/BoardScene.h"

#include <algorithm>

#include "board/BoardObjects.h"
#include "character/PlayerFactory.h"
#include "menus/SoundManager.h"
#include "platform/Camera.h"
#include "run/InGame.h"

namespace floe {
namespace {
// The view spans the six columns and the slack column on either side of them.
constexpr float kViewWidth = BoardObjects::kColumns + 2;

// Fits the whole board in view: its width across the screen, its rows from bottom to top.
void FrameBoard(Camera& camera, const BoardLayout& layout) {
  float centreX = BoardObjects::kFirstColumn + (BoardObjects::kColumns - 1) / 2.0f;
  float centreY = static_cast<float>(layout.origin.y) + (layout.height - 1) / 2.0f;
  camera.transform().SetPosition({centreX, centreY, -10});
  camera.orthographicSize =
      std::max(kViewWidth / (2 * camera.aspect()), (static_cast<float>(layout.height) + 1) / 2);
  Vector2 view{2 * camera.orthographicSize * camera.aspect(), 2 * camera.orthographicSize};
  BoardObjects::CreateWater({centreX, centreY}, view + Vector2{2, 2});
}

Vector2 At(BoardCell cell) {
  return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}
}  // namespace

Camera& BoardScene::CreateCamera() {
  GameObject& object = GameObject::Create("Main Camera");
  object.tag = "MainCamera";
  return object.AddComponent<Camera>();
}

BoardScene::Built BoardScene::Build(const BoardLayout& layout, float walkingSpeed) {
  Built built;
  built.camera = &CreateCamera();
  FrameBoard(*built.camera, layout);
  // A copy met in a later scene removes itself: the first sound manager stays.
  SoundManager::CreateObject();
  GameObject::Create("InGame").AddComponent<InGame>();
  built.board = BoardBuilder::Place(layout);
  // Without a start the character stands in the middle of the bottom row.
  BoardCell start = layout.playerStart.value_or(BoardCell{3, layout.origin.y});
  built.player = &CreatePlayer(At(start), walkingSpeed);
  built.astar = &BoardObjects::CreatePathfinder(static_cast<float>(start.y), *built.player);
  BoardObjects::CreateTouchInput();
  return built;
}

}  // namespace floe
