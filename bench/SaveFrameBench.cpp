// A frame that saves the player's progress beside the same frame without a save: the endless
// run with the bot playing, drawn into pixels by the software renderer at the engine's screen
// size as a player sees it, with the long-lived objects of a real start (progress store, quest
// rotation, level progression) and a real data directory. The frame that saves builds the
// record, encodes it and hands the bytes to the writer thread, which writes them (backup,
// temporary file, flush, rename, directory flush) off the game's thread. Between frames, out of
// the timing, both wait for the writer, as the seconds between the game's saves do.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/LongLivedObjects.h"
#include "bot/Bot.h"
#include "platform/render/screen/HeadlessPresenter.h"
#include "platform/scene/BackgroundWriter.h"
#include "platform/scene/Engine.h"
#include "progress/GameManager.h"
#include "scenes/Scenes.h"

namespace floe {
namespace {

void EndlessFrames(benchmark::State& state, bool save) {
  std::string dir = (std::filesystem::temp_directory_path() / "floe-bench-save-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) {
    state.SkipWithError("cannot make a data directory");
    return;
  }
  {
    EngineOptions options;
    options.dataDir = dir;
    options.seed = 1;
    options.clockTicks = 638'700'000'000'000'000;
    Engine engine(options);
    HeadlessPresenter screen(engine);
    RegisterScenes();
    CreateLongLivedObjects();
    engine.LoadSceneNow("EndlessGame");
    auto bot = std::make_unique<Bot>();
    for (auto _ : state) {
      bot->BeforeFrame(engine.input());
      if (save) GameManager::instance->SaveProgress();
      engine.Frame(1.0f / 60.0f);
      screen.Draw();
      // The game's saves are seconds apart: the next frame starts with the writer done, as in
      // play, for both benchmarks alike.
      state.PauseTiming();
      BackgroundWriter::WaitForPendingWrites();
      if (bot->stuck() || engine.time().timeScale == 0) {
        engine.LoadSceneNow("EndlessGame");
        bot = std::make_unique<Bot>();
      }
      state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());  // frames
  }
  std::filesystem::remove_all(dir);
}

void BM_FrameWithoutSave(benchmark::State& state) {
  EndlessFrames(state, false);
}
BENCHMARK(BM_FrameWithoutSave)->MinTime(1.0);

void BM_FrameThatSaves(benchmark::State& state) {
  EndlessFrames(state, true);
}
BENCHMARK(BM_FrameThatSaves)->MinTime(1.0);

}  // namespace
}  // namespace floe
