#include "bot/StarRoute.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "board/BoardLoader.h"
#include "board/Flood.h"
#include "bot/BoardView.h"
#include "bot/FloodReach.h"
#include "bot/Planner.h"
#include "platform/io/ResourcePath.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneRegistry.h"
#include "scenes/CampaignLevelScene.h"

namespace floe {
namespace {

// The star scores on the real level screen: a star on an islet by the left wall, the penguin at
// (1, 0) on a floe to (3, 0), the end line at row 4. Placements are scored on copies of the
// game's grid, so each case sees the board as it is.
class StarRouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto loaded =
        BoardLoader::Load(ResourcePath::SourceDir() + "/tests/bot/boards/star_by_the_wall.txt");
    ASSERT_TRUE(loaded) << loaded.error;
    SceneRegistry::Global().Register("StarRoute",
                                     [l = *loaded.layout] { CampaignLevelScene::Build(l, ""); });
    EngineOptions options;
    options.dataDir =
        (std::filesystem::temp_directory_path() / ("floe-starroute-" + std::to_string(::getpid())))
            .string();
    options.seed = 1;
    engine_ = std::make_unique<Engine>(options);
    ASSERT_TRUE(engine_->LoadSceneNow("StarRoute"));
    // The first flood, a second in, marks the penguin's floe reached.
    for (int frame = 0; frame < 70; ++frame) engine_->Frame(1.0f / 60.0f);
    view_ = BoardView::Read();
    ASSERT_TRUE(view_);
    ASSERT_EQ(view_->stars.size(), 1u);
    grid_ = view_->grid;
    ahead_ = view_->ahead;
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("floe-starroute-" + std::to_string(::getpid())));
  }
  StarRoute::Score Score(const std::vector<Cell>& cells) {
    StarRoute route(*view_, ahead_);
    StarRoute::Score before = route.Of(grid_, ahead_, {});
    return route.Of(grid_, ahead_, cells, 0, &before);
  }
  std::unique_ptr<Engine> engine_;
  std::optional<BoardView> view_;
  GridCopy grid_, ahead_;
};

TEST_F(StarRouteTest, TheCellBesideThePenguinTakesTheStarAndWastesNothing) {
  StarRoute::Score toStar = Score({{1, 1}});
  EXPECT_EQ(toStar.taken, 1);
  EXPECT_EQ(toStar.passed, 0);
  // Then only (1, 3) lies between the star and the end line.
  EXPECT_EQ(toStar.distance, 1);
  EXPECT_EQ(toStar.waste, 0);
  EXPECT_EQ(toStar.finishWalk, -1);
}

TEST_F(StarRouteTest, TheBarStraightUpFinishesButLeavesTheStarBehind) {
  StarRoute::Score straight = Score({{3, 1}, {3, 2}, {3, 3}});
  EXPECT_EQ(straight.taken, 0);
  EXPECT_EQ(straight.passed, 1);
  // From (1, 0) over the floe, up the bar and onto the end line: (2, 0) to (3, 4).
  EXPECT_EQ(straight.finishWalk, 6);
  EXPECT_GT(Score({{1, 1}}).Key(), straight.Key());
}

TEST_F(StarRouteTest, ACellOffTheWayToTheStarIsWaste) {
  StarRoute::Score aside = Score({{3, 1}});
  EXPECT_EQ(aside.taken, 0);
  EXPECT_EQ(aside.passed, 0);
  EXPECT_EQ(aside.waste, 1);
  EXPECT_GT(Score({{1, 1}}).Key(), aside.Key());
}

// The planner floods without the game's heap, and finds the reach with a placement snapped from
// the reach without it: on this board's grid with random ice, from many starts and with random
// cells snapped, it must reach as many nodes and aim at the same row as the game's own flood.
TEST_F(StarRouteTest, ThePlannersFloodsReachWhatTheGamesFloodReaches) {
  std::mt19937 rng(3);
  auto gameFlood = [](GridCopy& grid, Node* start, const std::vector<Cell>& snapped) {
    std::vector<Node*> changed;
    for (Cell c : snapped)
      if (Node* n = grid.NodeAtCell(c.world()); n && !n->walkable) {
        n->walkable = true;
        changed.push_back(n);
      }
    std::set<Cell> touched;
    Node& target = Flood(grid, *start, true,
                         [&](const Node& n) { touched.insert(Cell::Of(n.worldPosition)); });
    for (Node* n : changed) n->walkable = false;
    return std::make_pair(target.worldPosition.y, touched);
  };
  auto randomCells = [&](const GridCopy& grid) {
    std::vector<Cell> cells;
    for (int i = 0; i < 4; ++i)
      cells.push_back(
          Cell::Of(grid.NodeAt(static_cast<int>(rng() % static_cast<unsigned>(grid.gridSizeX)),
                               static_cast<int>(rng() % static_cast<unsigned>(grid.gridSizeY)))
                       ->worldPosition));
    return cells;
  };
  int grew = 0;
  for (int board = 0; board < 12; ++board) {
    GridCopy grid = ahead_;
    for (int x = 0; x < grid.gridSizeX; ++x)
      for (int y = 0; y < grid.gridSizeY; ++y) grid.NodeAt(x, y)->walkable = rng() % 3 != 0;
    for (int x = 0; x < grid.gridSizeX; ++x)
      for (int y = 0; y < grid.gridSizeY; y += 7) {
        Node* start = grid.NodeAt(x, y);
        Vector2 from = start->worldPosition;
        if (grid.NodeFromWorldPoint(from) != start) continue;  // a row the lookup never gives
        auto [row, touched] = gameFlood(grid, start, {});
        std::vector<Cell> listed;
        Planner::Reach reach = Planner::Flood(grid, from, &listed);
        EXPECT_EQ(reach.row, row);
        EXPECT_EQ(reach.cells, static_cast<int>(touched.size()));
        EXPECT_EQ(std::set<Cell>(listed.begin(), listed.end()), touched);

        std::vector<Cell> first = randomCells(grid), then = randomCells(grid);
        std::vector<Cell> both = first;
        both.insert(both.end(), then.begin(), then.end());
        auto [rowBoth, touchedBoth] = gameFlood(grid, start, both);
        FloodReach::Reach incremental = FloodReach(grid, from, first).With(grid, then);
        EXPECT_EQ(incremental.row, rowBoth);
        EXPECT_EQ(incremental.cells, static_cast<int>(touchedBoth.size()));
        grew += touchedBoth.size() > touched.size();
      }
  }
  EXPECT_GT(grew, 30);  // the snaps joined new ice often enough to tell
}

}  // namespace
}  // namespace floe
