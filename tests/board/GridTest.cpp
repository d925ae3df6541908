#include <gtest/gtest.h>

#include "board/GridFixture.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"

namespace floe::testing {
namespace {

class GridTest : public GridFixture {};

TEST_F(GridTest, PointsOutsideTheWindowMapToTheNearestBorderNode) {
  Build({"###", "#P#", "###"});
  struct Case {
    Vector2 point;
    int x, y;
  };
  for (Case c : {Case{{-9, 0}, 0, 1}, Case{{9, 0}, 2, 1}, Case{{0, -9}, 1, 0}, Case{{0, 9}, 1, 2},
                 Case{{-9, 9}, 0, 2}, Case{{0.4f, -0.4f}, 1, 1}}) {
    Node* n = grid().NodeFromWorldPoint(c.point);
    EXPECT_EQ(n->gridX, c.x) << c.point.x << "," << c.point.y;
    EXPECT_EQ(n->gridY, c.y) << c.point.x << "," << c.point.y;
  }
}

TEST_F(GridTest, NeighboursComeLeftRightBelowAboveAndOnlyInsideTheArray) {
  Build({"###", "#P#", "###"});
  auto coords = [this](int x, int y) {
    std::vector<std::pair<int, int>> out;
    for (Node* n : grid().GetNeighbours(*grid().NodeAt(x, y))) out.emplace_back(n->gridX, n->gridY);
    return out;
  };
  using V = std::vector<std::pair<int, int>>;
  EXPECT_EQ(coords(0, 0), (V{{1, 0}, {0, 1}}));
  EXPECT_EQ(coords(1, 0), (V{{0, 0}, {2, 0}, {1, 1}}));
  EXPECT_EQ(coords(1, 1), (V{{0, 1}, {2, 1}, {1, 0}, {1, 2}}));
  EXPECT_EQ(coords(2, 2), (V{{1, 2}, {2, 1}}));
}

TEST_F(GridTest, WalkabilityComesFromTheTagOfTheJudgedObject) {
  Build({"Ofc", "#P."});
  EXPECT_TRUE(grid().NodeAt(0, 0)->walkable);   // fixed cell
  EXPECT_TRUE(grid().NodeAt(1, 0)->walkable);   // the character's cell
  EXPECT_FALSE(grid().NodeAt(2, 0)->walkable);  // water
  EXPECT_FALSE(grid().NodeAt(0, 1)->walkable);  // obstacle
  EXPECT_FALSE(grid().NodeAt(1, 1)->walkable);  // free block: judged by its root "IceBlock"
  EXPECT_TRUE(grid().NodeAt(2, 1)->walkable);   // a pickup in the water
  // Without the rigid body the cell is judged by its own tag "SmallBlock".
  GameObject::Destroy(CellAt(1, 1)->parent()->GetComponent<Rigidbody2D>());
  Step();
  EXPECT_FALSE(grid().NodeAt(1, 1)->walkable);  // not until the next rebuild
  grid().UpdateGrid();
  EXPECT_TRUE(grid().NodeAt(1, 1)->walkable);
}

TEST_F(GridTest, ARemovedCellStaysWalkableUntilTheNextRebuildWhichMakesFreshNodes) {
  Build({"#", "P"});
  Node* before = grid().NodeAt(0, 1);
  before->gCost = 3;
  before->parent = grid().NodeAt(0, 0);
  GameObject::Destroy(CellAt(0, 1));
  Step();
  EXPECT_TRUE(grid().NodeAt(0, 1)->walkable);
  grid().UpdateGrid();
  Node* after = grid().NodeAt(0, 1);
  EXPECT_FALSE(after->walkable);
  EXPECT_EQ(after->gCost, 0);
  EXPECT_EQ(after->parent, nullptr);
}

// The search re-tags through what the build found only while nothing has moved since; after a
// move it asks physics again and re-tags what lies there now.
TEST_F(GridTest, TheBuildsAnswersServeTheSearchOnlyUntilSomethingMoves) {
  Build({"#.", "P."});
  grid().UpdateGrid();
  Node& above = *grid().NodeAt(0, 1);
  ASSERT_NE(grid().BuildAnswers(grid().walkableMask), nullptr);
  EXPECT_EQ(grid().JudgedAt(above, grid().walkableMask), CellAt(0, 1));
  EXPECT_EQ(grid().BuildAnswers(grid().walkableMask | LayerBit(3)), nullptr);  // another mask
  GameObject* cell = CellAt(0, 1);
  cell->transform.SetPosition(Vector3(Centre(1, 1).x, Centre(1, 1).y, 0));
  EXPECT_EQ(grid().BuildAnswers(grid().walkableMask), nullptr);
  EXPECT_EQ(grid().JudgedAt(above, grid().walkableMask), nullptr);  // moved away
  EXPECT_EQ(grid().JudgedAt(*grid().NodeAt(1, 1), grid().walkableMask), cell);
  EXPECT_TRUE(above.walkable);  // the array itself waits for the next rebuild
}

TEST_F(GridTest, SizesRoundHalvesToTheEvenNeighbour) {
  for (auto [width, columns] : {std::pair{6.5f, 6}, std::pair{7.5f, 8}, std::pair{5.0f, 5}}) {
    GameObject& object = GameObject::Create("A*");
    auto& g = object.AddComponent<Grid>();
    g.gridWorldSize = {width, 3};
    g.nodeRadius = 0.5f;
    engine().FlushAwake();
    EXPECT_EQ(g.gridSizeX, columns) << width;
    EXPECT_EQ(g.MaxSize(), columns * 3);
  }
}

}  // namespace
}  // namespace floe::testing
