#include <benchmark/benchmark.h>

#include <memory>

#include "bot/Bot.h"
#include "platform/render/screen/HeadlessPresenter.h"
#include "platform/scene/Engine.h"
#include "scenes/Scenes.h"

namespace floe {
namespace {

// The engine as `floe --headless` makes it, with a fixed seed and clock, in `dataDir`.
EngineOptions BenchOptions(const char* dataDir) {
  EngineOptions options;
  options.dataDir = dataDir;
  options.seed = 1;
  options.clockTicks = 638'700'000'000'000'000;
  return options;
}

// Headless frames of the Sandbox with the bot playing, as `floe --headless` runs them: no frame
// is laid out or rasterised. The scene starts again
// whenever the bot has no move left, so the frames keep including drags, snaps and climbs.
void BM_SandboxHeadlessFramesWithBot(benchmark::State& state) {
  Engine engine(BenchOptions("/tmp/floe-bench-headless"));
  HeadlessPresenter screen(engine);
  RegisterScenes();
  engine.LoadSceneNow("Sandbox");
  auto bot = std::make_unique<Bot>();
  int idle = 0;
  for (auto _ : state) {
    bot->BeforeFrame(engine.input());
    engine.Frame(1.0f / 60.0f);
    screen.Unseen();
    idle = bot->stuck() ? idle + 1 : 0;
    if (idle > 60) {
      engine.LoadSceneNow("Sandbox");
      bot = std::make_unique<Bot>();
      idle = 0;
    }
  }
  state.SetItemsProcessed(state.iterations());  // frames
}
BENCHMARK(BM_SandboxHeadlessFramesWithBot);

// The endless run headless with the bot playing, as `floe bot` plays it: a fresh run whenever
// the last one is over (its game-over screen stopped time) or the bot has long had no move.
// `layOut` also lays out each frame (sprite places, the UI walk) as a drawing would, which a
// frame nobody sees skips. The target is 20,000 frames a second (a 10-minute run simulated in
// under 2 s).
void EndlessFrames(benchmark::State& state, bool layOut) {
  Engine engine(BenchOptions("/tmp/floe-bench-endless"));
  HeadlessPresenter screen(engine);
  RegisterScenes();
  engine.LoadSceneNow("EndlessGame");
  auto bot = std::make_unique<Bot>();
  int idle = 0;
  std::int64_t runs = 1;
  for (auto _ : state) {
    bot->BeforeFrame(engine.input());
    engine.Frame(1.0f / 60.0f);
    if (layOut) {
      screen.Layout();
    } else {
      screen.Unseen();
    }
    idle = bot->stuck() ? idle + 1 : 0;
    if (idle > 30 * 60 || engine.time().timeScale == 0) {
      engine.LoadSceneNow("EndlessGame");
      bot = std::make_unique<Bot>();
      idle = 0;
      ++runs;
    }
  }
  state.SetItemsProcessed(state.iterations());  // frames
  state.counters["runs"] = static_cast<double>(runs);
}

void BM_EndlessHeadlessFrames(benchmark::State& state) {
  EndlessFrames(state, false);
}
BENCHMARK(BM_EndlessHeadlessFrames)->MinTime(2.0);

void BM_EndlessHeadlessFramesLaidOut(benchmark::State& state) {
  EndlessFrames(state, true);
}
BENCHMARK(BM_EndlessHeadlessFramesLaidOut)->MinTime(2.0);

// The reference printed beside it: the budget of a frame at 20,000 frames a second, so that its
// items_per_second reads against this one's 20k/s.
void BM_EndlessHeadlessFramesTarget(benchmark::State& state) {
  constexpr double kFrameBudgetSeconds = 1.0 / 20000;
  for (auto _ : state) state.SetIterationTime(kFrameBudgetSeconds);
  state.SetItemsProcessed(state.iterations());  // frames
}
BENCHMARK(BM_EndlessHeadlessFramesTarget)->UseManualTime();

}  // namespace
}  // namespace floe
