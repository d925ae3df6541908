#include "scenes/Scenes.h"

#include "board/BoardLoader.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneManager.h"
#include "scenes/BoardHud.h"
#include "scenes/BoardScene.h"
#include "scenes/EndlessScene.h"

namespace floe {
namespace {
// A board to try things on; a bad board file leaves an empty view and the loader's message.
void BuildSandbox() {
  auto loaded = BoardLoader::Load(BoardLoader::ContentPath("boards/sandbox.txt"));
  if (!loaded) {
    BoardScene::CreateCamera();
    Debug::LogError(loaded.error);
    return;
  }
  BoardScene::Build(*loaded.layout);
  BoardHud::Create("Drag a block beside the penguin");
}
}  // namespace

void RegisterScenes() {
  auto& scenes = SceneRegistry::Global();
  scenes.Register("Sandbox", BuildSandbox);
  scenes.Register(EndlessScene::kName, EndlessScene::BuildFromContent, EndlessScene::kBuildIndex);
}

std::string FirstScene() {
  return "Sandbox";
}

}  // namespace floe
