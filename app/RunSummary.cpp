#include "app/RunSummary.h"

#include <nlohmann/json.hpp>

#include "menus/EndlessGameUIManager.h"
#include "pickups/RunTally.h"
#include "platform/scene/GameObject.h"
#include "progress/GameManager.h"
#include "run/InGame.h"
#include "run/RunOutcome.h"
#include "scenes/EndlessScene.h"

namespace floe {

std::string RunSummary::Line(Engine& engine) {
  nlohmann::json line;
  line["scene"] = engine.activeScene();
  line["frames"] = engine.time().frameCount;
  line["timeScale"] = engine.time().timeScale;
  GameObject* ui = GameObject::Find("UIManager");
  auto* screen = ui ? ui->GetComponent<EndlessGameUIManager>() : nullptr;
  bool inRun = RunOutcome::Current().inRun && engine.activeScene() == EndlessScene::kName && screen;
  if (inRun) {
    line["distance"] = RunOutcome::Current().distance;
    line["fish"] = screen->CollectedFish();
    line["goldenFish"] = GameManager::instance ? nlohmann::json(GameManager::instance->GFish())
                                               : nlohmann::json(nullptr);
    line["playerAlive"] = InGame::playerAlive;
    line["respawned"] = RunOutcome::Current().respawned;
    line["ended"] = RunOutcome::Current().ended ? nlohmann::json(*RunOutcome::Current().ended)
                                                : nlohmann::json(nullptr);
    line["snowflakes"] = RunTally::Totals().snowflakes;
    line["candy"] = RunTally::Totals().candy;
    line["stars"] = RunTally::Totals().stars;
    line["powerups"] = RunTally::Totals().powerups;
    line["consumablesUsed"] = RunTally::Totals().consumablesUsed;
  } else {
    for (const char* key : {"distance", "fish", "goldenFish", "playerAlive", "respawned", "ended",
                            "snowflakes", "candy", "stars", "powerups", "consumablesUsed"})
      line[key] = nullptr;
  }
  return line.dump();
}

}  // namespace floe
