#include "app/RunReplay.h"

#include <stdexcept>

#include "app/Backends.h"
#include "app/CommandLine.h"
#include "app/LongLivedObjects.h"
#include "app/TemporaryDir.h"
#include "menus/EndlessGameUIManager.h"
#include "platform/io/FileSystem.h"
#include "platform/render/screen/GameLoop.h"
#include "platform/render/screen/ScreenPresenter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/MobileServices.h"
#include "run/InGameEvents.h"
#include "run/RunOutcome.h"
#include "scenes/EndlessScene.h"

namespace floe {
namespace {
RunReplay::Result Refused(const std::string& why) {
  RunReplay::Result result;
  result.error = why;
  return result;
}
}  // namespace

RunReplay::Result RunReplay::Play(const Submission& submission) {
  TemporaryDir dir("floe-verify-");
  std::string script = dir.path() + "/run.input";
  bool written =
      FileSystem::WriteFileAtomically(script, submission.recording) &&
      (submission.playerFile.empty() ||
       FileSystem::WriteFileAtomically(dir.path() + "/newPlayerData.qelm",
                                       submission.playerFile)) &&
      (submission.settingsFile.empty() ||
       FileSystem::WriteFileAtomically(dir.path() + "/settings.json", submission.settingsFile));
  if (!written) return Refused("cannot write the replay's files");
  CommandLine options;
  options.headless = true;
  options.loop.fixedDeltaTime = CommandLine::kHeadlessFrameSeconds;
  options.loop.rasteriseOnlyWhenAsked = true;
  options.loop.inputScript = script;
  options.engine.dataDir = dir.path();
  std::string error;
  if (!CommandLine::ApplyScriptHeader(options, error)) return Refused("recording: bad header");
  // Each replay is a start of the game of its own, as each bot run is.
  InGameEvents::ClearSubscriptions();
  Engine engine(options.engine);
  MobileServices::SetAdvertsAvailable(true);
  MobileServices::UseSystemBrowser(false);
  auto presenter = OpenBackends(engine, true);
  if (!presenter) return Refused("no headless screen");
  try {
    CreateLongLivedObjects();
  } catch (const std::invalid_argument&) {
    return Refused("the recorded player file is unusable");
  }
  if (!engine.LoadSceneNow(options.scene)) return Refused("a recording of another scene");
  Result result;
  result.played = RunGameLoop(engine, presenter.get(), options.loop) == 0;
  if (!result.played) result.error = "the recording does not replay";
  result.scene = engine.activeScene();
  result.ended = RunOutcome::Current().ended;
  // The score the run's end screen reported.
  GameObject* ui = GameObject::Find("UIManager");
  auto* screen = ui ? ui->GetComponent<EndlessGameUIManager>() : nullptr;
  result.distance = screen ? screen->PlayerFinalDistance() : 0;
  result.frames = engine.time().frameCount;
  return result;
}

std::string RunReplay::Verdict(const Submission& submission, const Result& result) {
  if (!result.played) return result.error;
  if (result.scene != EndlessScene::kName || !result.ended) return "the replay's run did not end";
  if (*result.ended != submission.ended)
    return "the replay's run ended otherwise (" + *result.ended + ", recorded " + submission.ended +
           ")";
  if (result.distance != submission.score)
    return "the replay reached " + std::to_string(result.distance) + " m, not the claimed " +
           std::to_string(submission.score) + " m";
  return {};
}

}  // namespace floe
