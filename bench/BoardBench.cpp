#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "board/BoardLoader.h"
#include "board/Grid.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "scenes/BoardScene.h"

namespace floe {
namespace {

// A board of solid ice filling the six columns of the whole grid window, so that the flood
// reaches every cell it can; the character stands at the bottom, in the window's middle row.
std::string SolidBoard() {
  std::string text = "origin: 1 -15\n";
  for (int row = 0; row < 31; ++row) text += row == 15 ? "##P###\n" : "######\n";
  return text;
}

// An engine with the board scene loaded and its first frame run.
class BoardBenchScene {
 public:
  explicit BoardBenchScene(const std::string& text) : engine_(Options()) {
    auto loaded = BoardLoader::Parse(text, "bench");
    SceneRegistry::Global().Register("BoardBench",
                                     [layout = *loaded.layout] { BoardScene::Build(layout); });
    engine_.LoadSceneNow("BoardBench");
    engine_.Frame(0.02f);
    astar = GameObject::Find("A*");
    grid = astar->GetComponent<Grid>();
  }
  GameObject* astar = nullptr;
  Grid* grid = nullptr;

 private:
  static EngineOptions Options() {
    EngineOptions options;
    options.dataDir = "/tmp/floe-bench";
    options.seed = 1;
    return options;
  }
  Engine engine_;
};

void BM_UpdateGrid(benchmark::State& state) {
  BoardBenchScene scene(SolidBoard());
  for (auto _ : state) scene.astar->SendMessage("UpdateGrid");
  state.SetItemsProcessed(state.iterations() * scene.grid->MaxSize());
}
BENCHMARK(BM_UpdateGrid);

void BM_BreadthFirstSearch(benchmark::State& state) {
  BoardBenchScene scene(SolidBoard());
  scene.astar->SendMessage("UpdateGrid");
  for (auto _ : state) scene.astar->SendMessage("BreadthFirstSearch");
  state.SetItemsProcessed(state.iterations() * scene.grid->MaxSize());
}
BENCHMARK(BM_BreadthFirstSearch);

// What the game does after a snap: "UpdateGrid" and then "BreadthFirstSearch" on "A*".
void RebuildAndSearch(const BoardBenchScene& scene) {
  scene.astar->SendMessage("UpdateGrid");
  scene.astar->SendMessage("BreadthFirstSearch");
}

// A reference, not a floor: one physics point query per cell of the window, on the grid's mask,
// which is what the rebuild cost before it asked the whole window in one lattice query (it now
// beats this).
void PointQueryPerCell(const Grid& grid, const std::vector<Vector2>& centres) {
  for (Vector2 centre : centres)
    benchmark::DoNotOptimize(Physics2D::OverlapPoint(centre, grid.walkableMask));
}

std::vector<Vector2> NodeCentres(const Grid& grid) {
  std::vector<Vector2> centres;
  for (int x = 0; x < grid.gridSizeX; ++x)
    for (int y = 0; y < grid.gridSizeY; ++y) centres.push_back(grid.NodeAt(x, y)->worldPosition);
  return centres;
}

void BM_PointQueryPerCell(benchmark::State& state) {
  BoardBenchScene scene(SolidBoard());
  std::vector<Vector2> centres = NodeCentres(*scene.grid);
  for (auto _ : state) PointQueryPerCell(*scene.grid, centres);
  state.SetItemsProcessed(state.iterations() * scene.grid->MaxSize());
}
BENCHMARK(BM_PointQueryPerCell);

// The same window as a bare array of flags, flooded with a queue of indexes: the floor that the
// rebuild's lattice query and re-tagging and the search's heap are measured against.
void PlainFloodFill(const Grid& grid, std::vector<int>& parent, std::vector<int>& queue,
                    const std::vector<char>& walkable, int start) {
  const int w = grid.gridSizeX, h = grid.gridSizeY;
  std::fill(parent.begin(), parent.end(), -1);
  queue.clear();
  queue.push_back(start);
  parent[static_cast<std::size_t>(start)] = start;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    int i = queue[head], x = i / h, y = i % h;
    const int next[4] = {x > 0 ? i - h : -1, x < w - 1 ? i + h : -1, y > 0 ? i - 1 : -1,
                         y < h - 1 ? i + 1 : -1};
    for (int n : next) {
      if (n < 0 || !walkable[static_cast<std::size_t>(n)] ||
          parent[static_cast<std::size_t>(n)] >= 0)
        continue;
      parent[static_cast<std::size_t>(n)] = i;
      queue.push_back(n);
    }
  }
  benchmark::DoNotOptimize(queue.data());
}

// The window's flags and the character's cell, as the flood above starts from them.
struct FloodInput {
  std::vector<char> walkable;
  int start = 0;
};

FloodInput FloodInputOf(const Grid& grid) {
  const int w = grid.gridSizeX, h = grid.gridSizeY;
  FloodInput input;
  input.walkable.resize(static_cast<std::size_t>(w * h));
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      input.walkable[static_cast<std::size_t>(x * h + y)] = grid.NodeAt(x, y)->walkable;
  const Node* from = grid.NodeFromWorldPoint(GameObject::Find("Player")->transform.position().xy());
  input.start = from->gridX * h + from->gridY;
  return input;
}

// The fastest of many alternating runs of each, so that a busy machine slows both alike: the
// rebuild and search as a multiple of the plain flood fill.
double RatioToPlainFlood(const BoardBenchScene& scene) {
  using Clock = std::chrono::steady_clock;
  auto timed = [](auto&& work) {
    auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  FloodInput input = FloodInputOf(*scene.grid);
  std::vector<int> parent(input.walkable.size()), queue;
  queue.reserve(input.walkable.size());
  double search = 1e9, flood = 1e9;
  for (int round = 0; round < 300; ++round) {
    search = std::min(search, timed([&] { RebuildAndSearch(scene); }));
    flood = std::min(flood, timed([&] {
                       PlainFloodFill(*scene.grid, parent, queue, input.walkable, input.start);
                     }));
  }
  return search / flood;
}

void BM_GridRebuildAndSearch(benchmark::State& state) {
  BoardBenchScene scene(SolidBoard());
  for (auto _ : state) RebuildAndSearch(scene);
  state.SetItemsProcessed(state.iterations() * scene.grid->MaxSize());
  state.counters["x_plain_flood"] = RatioToPlainFlood(scene);
}
BENCHMARK(BM_GridRebuildAndSearch);

void BM_PlainFloodFillOfTheSameWindow(benchmark::State& state) {
  BoardBenchScene scene(SolidBoard());
  const Grid& grid = *scene.grid;
  FloodInput input = FloodInputOf(grid);
  std::vector<int> parent(input.walkable.size()), queue;
  queue.reserve(input.walkable.size());
  for (auto _ : state) PlainFloodFill(grid, parent, queue, input.walkable, input.start);
  state.SetItemsProcessed(state.iterations() * grid.gridSizeX * grid.gridSizeY);
}
BENCHMARK(BM_PlainFloodFillOfTheSameWindow);

}  // namespace
}  // namespace floe
