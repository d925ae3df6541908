#include <gtest/gtest.h>

#include "board/GridFixture.h"
#include "platform/scene/GameObject.h"

namespace floe::testing {
namespace {

struct PathCase {
  const char* name;
  std::vector<std::string> picture;
  std::vector<std::pair<int, int>> path;
};

void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.name;
}

class PathfindingTest : public GridFixture {};

class PathCaseTest : public GridFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathCaseTest, HandsTheCharacterThePathToTheHighestReachableRow) {
  Build(GetParam().picture);
  character().waypoints = {{99, 99}};  // an old path, replaced by every search
  Search();
  EXPECT_EQ(character().waypoints, Centres(GetParam().path));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PathCaseTest,
    ::testing::Values(
        // Straight up its own column on an open board.
        PathCase{"straight_climb",
                 {"#####", "#####", "#####", "#####", "##P##"},
                 {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        // Row 2 is open only in column 0: the flood's order makes the detour along row 0.
        PathCase{"detour_through_column_0",
                 {"####", "#...", "####", "###P"},
                 {{2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        // Only the character's own row: one step sideways, to the left neighbour.
        PathCase{"sideways_step", {"....", "#P##", "...."}, {{0, 1}}},
        // Nothing above row 0 is reached: an empty path stops the character.
        PathCase{"empty_path", {"####", "....", "#P##"}, {}},
        // An obstacle and a free block's cell are not walkable: the way up is shut.
        PathCase{"obstacle_and_free_block", {"####", "Of..", "#P.."}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathfindingTest, TheSidewaysStepIsWalkedBackByTheNextSearch) {
  Build({"....", "#P##", "...."});
  Search();
  ASSERT_EQ(character().waypoints, Centres({{0, 1}}));
  MovePlayerTo(0, 1);
  Search();
  EXPECT_EQ(character().waypoints, Centres({{1, 1}}));
}

class RetagTest : public GridFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(RetagTest, OnlyCellsJoinedToTheCharacterBecomeWalkableBlocks) {
  Build({"##.#",  //
         "#..#",  //
         "#O.#",  //
         "#P.f"});
  Search(GetParam());
  auto tag = [this](int x, int y) { return CellAt(x, y)->tag; };
  for (auto [x, y] :
       std::vector<std::pair<int, int>>{{1, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}})
    EXPECT_EQ(tag(x, y), "WalkableBlock") << x << "," << y;
  // The right column is cut off by water; the obstacle and the free cell are never re-tagged.
  for (int y = 1; y < 4; ++y) EXPECT_EQ(tag(3, y), "FixedBlock") << y;
  EXPECT_EQ(tag(1, 1), "Obstacle");
  EXPECT_EQ(tag(3, 0), "SmallBlock");
  EXPECT_EQ(CellAt(3, 0)->parent()->tag, "IceBlock");
}

INSTANTIATE_TEST_SUITE_P(BothSearches, RetagTest,
                         ::testing::Values("BreadthFirstSearch", "InitializeMap"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(PathfindingTest, InitializeMapMarksButHandsNoPath) {
  Build({"###", "#P#"});
  character().waypoints = {{7, 7}};
  Search("InitializeMap");
  EXPECT_EQ(character().waypoints, (std::vector<Vector2>{{7, 7}}));
  EXPECT_EQ(CellAt(1, 1)->tag, "WalkableBlock");
}

TEST_F(PathfindingTest, AReachedCellStaysWalkableWhenItIsCutOffLater) {
  Build({"#", "#", "P"});
  Search();
  GameObject::Destroy(CellAt(0, 1));
  Step();
  Search();
  EXPECT_EQ(CellAt(0, 2)->tag, "WalkableBlock");
  EXPECT_TRUE(character().waypoints.empty());
}

TEST_F(PathfindingTest, TheGridObjectFollowsTheCharacterInStepsOf15) {
  Build({"#", "P"});
  player_->transform.SetPosition({0, 40, 0});
  Step();
  EXPECT_FLOAT_EQ(astar_->transform.position().y, 15);
  Step();
  EXPECT_FLOAT_EQ(astar_->transform.position().y, 30);
  Step(3);
  EXPECT_FLOAT_EQ(astar_->transform.position().y, 30);
}

// A character walking up the column nearest the grid object (x = 1) stops up to its arrival
// radius short of the row 15 above it, less than 15 units from the object: the object must
// still rise, or the search, whose window ends at that row, could never lead it higher.
TEST_F(PathfindingTest, TheGridObjectRisesForACharacterThatStopsJustShortOfRow15) {
  std::vector<std::string> rows(15, "..#");
  rows.push_back("..P");
  rows.insert(rows.end(), 15, "...");
  Build(rows);
  ASSERT_EQ(Centre(2, 15), Vector2(1, 0));
  Search();
  ASSERT_EQ(character().waypoints.back(), Vector2(1, 15));
  Step(240, 1.0f / 60);  // steps of 1/12 unit: the walk ends between 14.9 and 15
  ASSERT_TRUE(character().waypoints.empty());
  float y = player_->transform.position().y;
  ASSERT_LT(Vector2::Distance({0, 0}, {1, y}), Pathfinding::kFollowStep);
  EXPECT_FLOAT_EQ(astar_->transform.position().y, 15);
}

}  // namespace
}  // namespace floe::testing
