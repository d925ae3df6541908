#include "scenes/CampaignLevelScene.h"

#include "board/BoardLoader.h"
#include "campaign/CampaignLevelManager.h"
#include "platform/log/Debug.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progress/LevelController.h"
#include "scenes/BoardScene.h"
#include "scenes/MenuWidgets.h"

namespace floe {
namespace {
using namespace MenuWidgets;
using Manager = CampaignLevelManager;

std::string& LevelFile() {
  static std::string file;
  return file;
}

std::string& LevelsDirectory() {
  static std::string dir;
  return dir;
}

std::function<void()> Call(Manager& manager, void (Manager::*method)()) {
  return [ref = Ref<Manager>(manager), method] {
    if (Manager* m = ref.get()) (m->*method)();
  };
}

GameObject& AddPanel(GameObject& canvas, const std::string& name, const std::string& title) {
  GameObject& panel = GameObject::Create(name, &canvas);
  panel.AddComponent<RectTransform>().Stretch();
  AddBackdrop(panel, name + "Backdrop");
  return AddDialog(panel, name + "Dialog", title, {0, 0}, {860, 900});
}

void BuildHud(Manager& manager) {
  GameObject& canvas = GameObject::Create("LevelUI");
  canvas.AddComponent<Canvas>();
  GameObject& bar = AddRect(canvas, "TopBar", Anchor::Top, {0, -100}, {1080, 140});
  AddGlyphButton(bar, "PauseButton", "icon_pause.svg", Colors::kButtonBlue, Anchor::Left, {95, 0},
                 120, Call(manager, &Manager::Pause));
  manager.starsText =
      &AddCurrencyPill(bar, "Stars", "icon_star.svg", Anchor::Right, {-170, 0}, {270, 104});

  GameObject& victory = AddPanel(canvas, "VictoryPanel", "LEVEL DONE");
  manager.victoryText = &AddLabel(victory, "Result", "", Anchor::Center, {0, 120}, {760, 260}, 64,
                                  Colors::kIceWhite, true);
  AddCaptionButton(victory, "NextButton", "NEXT", Colors::kGreen, Anchor::Bottom, {0, 330},
                   {560, 150}, 72, Call(manager, &Manager::LoadNextLevel), "icon_play.svg");
  AddCaptionButton(victory, "MapButton", "MAP", Colors::kButtonBlue, Anchor::Bottom, {0, 150},
                   {560, 150}, 72, Call(manager, &Manager::Leave));
  manager.victoryPanel = victory.parent();
  manager.victoryPanel->SetActive(false);

  GameObject& pause = AddPanel(canvas, "PausePanel", "PAUSED");
  AddCaptionButton(pause, "ResumeButton", "RESUME", Colors::kGreen, Anchor::Center, {0, 120},
                   {560, 150}, 72, Call(manager, &Manager::Resume));
  AddCaptionButton(pause, "RetryButton", "RETRY", Colors::kAmber, Anchor::Center, {0, -60},
                   {560, 150}, 72, Call(manager, &Manager::Retry));
  AddCaptionButton(pause, "LeaveButton", "LEAVE", Colors::kCoral, Anchor::Center, {0, -240},
                   {560, 150}, 72, Call(manager, &Manager::Leave));
  manager.pausePanel = pause.parent();
  manager.pausePanel->SetActive(false);
}
}  // namespace

void CampaignLevelScene::SetLevelFile(const std::string& path) {
  LevelFile() = path;
}

void CampaignLevelScene::SetLevelsDirectory(const std::string& dir) {
  LevelsDirectory() = dir;
}

void CampaignLevelScene::Build() {
  Time::SetTimeScale(1);
  std::string name;
  std::string file = LevelFile();
  if (file.empty() && LevelController::instance && LevelController::instance->selectedLevel) {
    name = LevelController::instance->selectedLevel->LevelName;
    file = LevelsDirectory().empty() ? BoardLoader::ContentPath("levels/" + name + ".txt")
                                     : LevelsDirectory() + "/" + name + ".txt";
  }
  auto loaded = file.empty() ? BoardLoader::Result{} : BoardLoader::Load(file);
  if (!loaded) {
    BoardScene::CreateCamera();
    Debug::LogError(file.empty() ? "No level selected" : loaded.error);
    return;
  }
  BoardScene::Build(*loaded.layout);
  GameObject& object = GameObject::Create("LevelManager");
  auto& manager = object.AddComponent<Manager>();
  manager.levelName = name;
  manager.endLineY =
      loaded.layout->endLineY.value_or(loaded.layout->origin.y + loaded.layout->height - 1);
  manager.unlockEndlessY = loaded.layout->unlockEndlessY;
  BuildHud(manager);
}

}  // namespace floe
