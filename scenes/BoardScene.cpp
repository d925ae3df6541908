#include "scenes/BoardScene.h"

#include <algorithm>
#include <string>

#include "board/BoardObjects.h"
#include "character/PlayerFactory.h"
#include "menus/SoundManager.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "run/CameraMovement.h"
#include "run/InGame.h"
#include "scenes/BoardViewport.h"
#include "scenes/ChunkPlacer.h"

namespace floe {
namespace {
// The character stands this far above the bottom edge of the view, which follows it up.
constexpr float kViewBelowCharacter = 1.55f;

// The camera shows exactly the board's six columns across the screen and follows the
// character up; the board's drawn width is an undrawn picture as wide as the columns.
void FrameBoard(Camera& camera, const BoardLayout& layout, GameObject& player) {
  float centreX = BoardObjects::kFirstColumn + (BoardObjects::kColumns - 1) / 2.0f;
  float centreY = static_cast<float>(layout.origin.y) + (layout.height - 1) / 2.0f;
  GameObject& width = GameObject::Create("LevelWidth");
  width.transform.SetPosition({centreX, centreY, 0});
  auto& widthPicture = width.AddComponent<SpriteRenderer>(
      "", Vector2{static_cast<float>(BoardObjects::kColumns), static_cast<float>(layout.height)});
  // Fitted here as well, so the offset the camera keeps from the character is known now.
  camera.FitWidth(CameraMovement::DrawnWidth(widthPicture));
  float startY = player.transform.position().y;
  float above = std::max(0.0f, camera.orthographicSize - kViewBelowCharacter);
  camera.transform().SetPosition({centreX, startY + above, -10});
  auto& movement = camera.gameObject().AddComponent<CameraMovement>();
  movement.targetToFollow = player;
  movement.levelWidth = widthPicture;
}

Vector2 At(BoardCell cell) {
  return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}
}  // namespace

Camera& BoardScene::CreateCamera(float topBand) {
  GameObject& object = GameObject::Create("Main Camera");
  object.tag = "MainCamera";
  auto& camera = object.AddComponent<Camera>();
  // Set now: the scene fits the camera to the board's width as soon as it has one.
  auto& viewport = object.AddComponent<BoardViewport>();
  viewport.topBand = topBand;
  camera.viewport = BoardViewport::Below(topBand);
  return camera;
}

BoardScene::Built BoardScene::Build(const BoardLayout& layout, float walkingSpeed, float topBand) {
  return Build(layout, walkingSpeed, false, topBand);
}

BoardScene::Built BoardScene::BuildChunk(const BoardLayout& layout, float walkingSpeed) {
  return Build(layout, walkingSpeed, true, BoardViewport::kTopBand);
}

BoardScene::Built BoardScene::Build(const BoardLayout& layout, float walkingSpeed, bool asChunk,
                                    float topBand) {
  Built built;
  built.camera = &CreateCamera(topBand);
  // A copy met in a later scene removes itself: the first sound manager stays.
  SoundManager::CreateObject();
  GameObject::Create("InGame").AddComponent<InGame>();
  Vector2 lowerLeft{static_cast<float>(layout.origin.x), static_cast<float>(layout.origin.y)};
  std::string name = layout.name.empty() ? "board" : layout.name;
  if (asChunk)
    ChunkPlacer::Place(layout, name, lowerLeft);
  else
    built.board = BoardBuilder::Place(layout, "Board " + name, lowerLeft);
  // Without a start the character stands in the middle of the bottom row.
  BoardCell start = layout.playerStart.value_or(BoardCell{3, layout.origin.y});
  built.player = &CreatePlayer(At(start), walkingSpeed);
  FrameBoard(*built.camera, layout, *built.player);
  BoardObjects::CreateWater();  // after the camera, so it follows the camera's moves
  built.astar = &BoardObjects::CreatePathfinder(static_cast<float>(start.y), *built.player);
  BoardObjects::CreateTouchInput();
  return built;
}

}  // namespace floe
