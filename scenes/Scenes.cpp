#include "scenes/Scenes.h"

#include "board/BoardLoader.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneManager.h"
#include "scenes/BoardHud.h"
#include "scenes/BoardScene.h"
#include "scenes/CampaignLevelScene.h"
#include "scenes/CampaignScene.h"
#include "scenes/EndlessScene.h"
#include "scenes/MainScreenScene.h"
#include "scenes/QuestPanel.h"
#include "scenes/ShopScene.h"
#include "scenes/TutorialScene.h"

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
  MainScreenScene::SetQuestPanelBuilder(QuestPanel::Host);
  scenes.Register("MainScreen", MainScreenScene::Build, 0);
  scenes.Register(EndlessScene::kName, EndlessScene::BuildFromContent, EndlessScene::kBuildIndex);
  scenes.Register(TutorialScene::kName, TutorialScene::BuildFromContent,
                  TutorialScene::kBuildIndex);
  scenes.Register("Shop", ShopScene::Build);
  scenes.Register(CampaignScene::kName, CampaignScene::Build);
  scenes.Register(CampaignLevelScene::kName, [] { CampaignLevelScene::Build(); });
  // For designers only (`--scene Sandbox`): no menu leads there.
  scenes.Register("Sandbox", BuildSandbox);
}

std::string FirstScene() {
  return "MainScreen";
}

}  // namespace floe
