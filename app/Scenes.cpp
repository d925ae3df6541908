#include "app/Scenes.h"

#include <algorithm>

#include "board/BoardBuilder.h"
#include "board/BoardLoader.h"
#include "board/BoardObjects.h"
#include "character/PlayerFactory.h"
#include "menus/SoundManager.h"
#include "platform/Camera.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "run/InGame.h"

namespace floe {
namespace {
constexpr float kSandboxWalkingSpeed = 2;
// The view spans the six columns and the slack column on either side of them.
constexpr float kViewWidth = BoardObjects::kColumns + 2;

Camera& CreateCamera() {
  GameObject& object = GameObject::Create("Main Camera");
  object.tag = "MainCamera";
  return object.AddComponent<Camera>();
}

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

void BuildSandbox() {
  Camera& camera = CreateCamera();
  SoundManager::CreateObject();
  auto loaded = BoardLoader::Load(BoardLoader::ContentPath("boards/sandbox.txt"));
  if (!loaded) {
    Debug::LogError(loaded.error);
    return;
  }
  const BoardLayout& layout = *loaded.layout;
  FrameBoard(camera, layout);
  GameObject::Create("InGame").AddComponent<InGame>();
  BoardBuilder::Place(layout);
  BoardCell start = layout.playerStart.value_or(BoardCell{3, layout.origin.y});
  Vector2 at{static_cast<float>(start.x), static_cast<float>(start.y)};
  GameObject& player = CreatePlayer(at, kSandboxWalkingSpeed);
  BoardObjects::CreatePathfinder(at.y, player);
  BoardObjects::CreateTouchInput();
}
}  // namespace

void RegisterScenes() {
  auto& scenes = SceneRegistry::Global();
  scenes.Register("Sandbox", BuildSandbox);
}

std::string FirstScene() {
  return "Sandbox";
}

}  // namespace floe
