#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardLoader.h"
#include "bot/BoardCheck.h"
#include "bot/BoardView.h"
#include "platform/io/ResourcePath.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneRegistry.h"
#include "scenes/BoardScene.h"

namespace floe {
namespace {

std::string Fixture(const std::string& name) {
  return ResourcePath::SourceDir() + "/tests/bot/boards/" + name;
}

class BoardCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("floe-boardcheck-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  BoardCheck::Options Options(bool bot) const {
    BoardCheck::Options options;
    options.bot = bot;
    options.dataDir = dir_.string();
    return options;
  }
  std::filesystem::path dir_;
};

std::set<std::pair<int, int>> CellsOf(const std::vector<Vector2>& points) {
  std::set<std::pair<int, int>> cells;
  for (Vector2 p : points) cells.insert({Cell::Of(p).x, Cell::Of(p).y});
  return cells;
}

// The report's reached cells come from the flood on a copy of the grid; the game's own search
// re-tags what it reaches "WalkableBlock". The two must be the same cells.
TEST_F(BoardCheckTest, TheReachedCellsAreThoseTheGamesSearchMarks) {
  std::string error;
  auto report =
      BoardCheck::Run(BoardLoader::ContentPath("boards/sandbox.txt"), Options(false), error);
  ASSERT_TRUE(report) << error;
  EXPECT_EQ(report->start, (Vector2{3, 0}));
  // Only the character's row is joined to it: the search steps it sideways, to the left.
  ASSERT_EQ(report->path.size(), 1u);
  EXPECT_EQ(report->path[0], (Vector2{2, 0}));
  auto layout = BoardLoader::Load(BoardLoader::ContentPath("boards/sandbox.txt"));
  ASSERT_TRUE(layout);
  EngineOptions engineOptions;
  engineOptions.dataDir = dir_.string();
  Engine engine(engineOptions);
  SceneRegistry::Global().Register("Marked", [l = *layout.layout] { BoardScene::Build(l); });
  ASSERT_TRUE(engine.LoadSceneNow("Marked"));
  GameObject* astar = GameObject::Find("A*");
  astar->SendMessage("UpdateGrid");
  astar->SendMessage("BreadthFirstSearch");
  std::vector<Vector2> marked{GameObject::Find("Player")->transform.position().xy()};
  for (auto& object : engine.objects())
    if (object && object->CompareTag("WalkableBlock"))
      marked.push_back(object->transform.position().xy());
  EXPECT_EQ(CellsOf(report->reached), CellsOf(marked));
  EXPECT_EQ(CellsOf(report->reached).size(), 6u);  // the whole bottom row
  EXPECT_EQ(CellsOf(report->walkable).size(), 13u);
}

struct ClimbCase {
  std::string file;
  bool climbable;
  int moves;  // -1: any
};

class BotClimbTest : public BoardCheckTest, public ::testing::WithParamInterface<ClimbCase> {};

TEST_P(BotClimbTest, TheBotClimbsWhatCanBeClimbedThroughTouches) {
  std::string error;
  auto report = BoardCheck::Run(Fixture(GetParam().file), Options(true), error);
  ASSERT_TRUE(report) << error;
  EXPECT_TRUE(report->played);
  EXPECT_EQ(report->climbable, GetParam().climbable)
      << "reached row " << report->highestY << " of " << report->goalY;
  if (GetParam().moves >= 0) {
    EXPECT_EQ(report->moves, GetParam().moves);
  }
  if (!GetParam().climbable) {
    EXPECT_LT(report->highestY, report->goalY);
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BotClimbTest,
                         ::testing::Values(ClimbCase{"two_steps.txt", true, 2},
                                           ClimbCase{"turn_first.txt", true, 2},
                                           ClimbCase{"too_wide_a_gap.txt", false, -1}),
                         [](const auto& info) {
                           std::string name = info.param.file.substr(0, info.param.file.find('.'));
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// Every endless chunk must be climbable by the bot from its bottom to its top.
TEST_F(BoardCheckTest, EveryChunkOfTheGameIsClimbable) {
  std::filesystem::path chunks = ResourcePath::SourceDir() + "/content/chunks";
  if (!std::filesystem::exists(chunks)) GTEST_SKIP() << "no chunks under content/chunks yet";
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(chunks)) {
    if (entry.path().extension() != ".txt") continue;
    std::string error;
    auto report = BoardCheck::Run(entry.path().string(), Options(true), error);
    ASSERT_TRUE(report) << error;
    EXPECT_TRUE(report->climbable)
        << entry.path() << ": the bot reached row " << report->highestY << " of " << report->goalY;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST_F(BoardCheckTest, ABadFileIsReportedWithItsLineAndColumn) {
  std::filesystem::path bad = dir_ / "bad.txt";
  std::FILE* f = std::fopen(bad.c_str(), "w");
  std::fputs("origin: 1 0\n..?...\n..P...\n", f);
  std::fclose(f);
  std::string error;
  EXPECT_FALSE(BoardCheck::Run(bad.string(), Options(false), error));
  EXPECT_EQ(error.rfind(bad.string() + ":2:3: ", 0), 0u) << error;
}

}  // namespace
}  // namespace floe
