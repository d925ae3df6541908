#include <gtest/gtest.h>

#include "board/BoardSceneFixture.h"
#include "board/Layers.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider2D.h"

namespace floe::testing {
namespace {

class IceBlockRotationTest : public BoardSceneFixture {
 protected:
  // A collider with the given tag on the ice layer, as an obstacle or a pickup lying on a cell.
  void AddTagged(Vector2 at, const char* tag) {
    GameObject& o = GameObject::Create(tag);
    o.tag = tag;
    o.layer = Layers::kIce;
    o.transform.SetPosition({at.x, at.y, 0});
    o.AddComponent<BoxCollider2D>();
  }
  float Angle(char letter) const {
    return Mathf::NormalizeAngle(Block(letter).transform.rotation());
  }
  void Turn(char letter) { Block(letter).SendMessage("Rotation"); }
  Vector2 CellAt(char letter, std::size_t i) const {
    return IceBlock::Round(Block(letter).GetChild(i).transform.position().xy());
  }
  int ActiveBlockedMarkers() {
    int n = 0;
    for (const auto& object : engine().objects())
      if (object->name == "BlockedMarker" && !object->IsDestroying() && object->activeSelf()) ++n;
    return n;
  }
};

struct BoundsCase {
  int column;
  float angle;
};

// Readable case names and values in test listings: "column_6_turns_90".
void PrintTo(const BoundsCase& c, std::ostream* os) {
  *os << "column_" << c.column << "_turns_" << static_cast<int>(c.angle);
}

class RotationBoundsTest : public IceBlockRotationTest,
                           public ::testing::WithParamInterface<BoundsCase> {};

// A three-cell upright block turns a quarter turn counter-clockwise about its middle cell: its
// top cell swings one column left, its bottom cell one column right.
TEST_P(RotationBoundsTest, ATurnThatLeavesColumnsZeroToSevenIsTakenBack) {
  std::string row(8, '.');
  row[static_cast<std::size_t>(GetParam().column)] = 'a';
  LoadBoard("origin: 0 0\n" + row + "\n" + row + "\n" + row + "\n........\n.......P\n");
  Turn('a');
  EXPECT_FLOAT_EQ(Angle('a'), GetParam().angle) << GetParam().column;
  EXPECT_TRUE(Ice('a').hasRotated);
}

INSTANTIATE_TEST_SUITE_P(Columns, RotationBoundsTest,
                         ::testing::Values(BoundsCase{0, 0}, BoundsCase{1, 90}, BoundsCase{6, 90},
                                           BoundsCase{7, 0}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

struct TwiceBackCase {
  const char* options;
  float angle;
};

void PrintTo(const TwiceBackCase& c, std::ostream* os) {
  *os << (*c.options ? "limited_rotation" : "free_rotation");
}

class RotationTakenBackTwiceTest : public IceBlockRotationTest,
                                   public ::testing::WithParamInterface<TwiceBackCase> {};

// The block of the bounds test in column 0, its bottom cell lying over something tagged "Grid":
// the turn leaves the columns and is taken back at once, the place it is back in is blocked, so
// the turn is taken back a second time.
TEST_P(RotationTakenBackTwiceTest, ABlockedStartAfterALeftColumnTurnsTheBlockAway) {
  LoadBoard(std::string("origin: 0 0\n") + GetParam().options +
            "a.......\na.......\na.......\n........\n.......P\n");
  AddTagged({0, 2}, "Grid");
  Turn('a');
  EXPECT_FLOAT_EQ(Angle('a'), GetParam().angle);
  EXPECT_EQ(Block('a').transform.position(), Vector3(0, 3, 0));
}

INSTANTIATE_TEST_SUITE_P(Rotations, RotationTakenBackTwiceTest,
                         ::testing::Values(TwiceBackCase{"", 270},
                                           TwiceBackCase{"block a: limit-rotation\n", 90}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// An upright block of four at x = 3, y = 3 to 6, turning about (3, 5) onto row 5, where a
// fixed cell stands at (5, 5); row 6 above is open.
constexpr const char* kFourCells =
    "origin: 0 0\n"
    "...a....\n"
    "...a.#..\n"
    "...a....\n"
    "...a....\n"
    "........\n"
    "........\n"
    "P.......\n";

TEST_F(IceBlockRotationTest, ABlockedFourCellBlockShiftsOneCellUp) {
  LoadBoard(kFourCells);
  Turn('a');
  EXPECT_FLOAT_EQ(Angle('a'), 90);
  EXPECT_EQ(Block('a').transform.position(), Vector3(3, 6, 0));
  EXPECT_EQ(CellAt('a', 3), Vector2(5, 6));  // the cell that met the fixed cell, one row up
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Block('a').GetChild(i).tag, "SmallBlock");
}

TEST_F(IceBlockRotationTest, ABlockedFourCellBlockWithNoFreeShiftTurnsBack) {
  // Upright at x = 3, y = 2 to 5, turning about (3, 4) onto row 4, where (5, 4) is fixed;
  // fixed cells above, below and beside the turned row leave no direction free.
  LoadBoard(
      "origin: 0 0\n"
      "...a#...\n"
      ".#.a.##.\n"
      "...a#...\n"
      "...a....\n"
      "........\n"
      "P.......\n");
  Turn('a');
  EXPECT_FLOAT_EQ(Angle('a'), 0);
  EXPECT_EQ(Block('a').transform.position(), Vector3(3, 4, 0));
  EXPECT_EQ(ActiveBlockedMarkers(), 4);
}

TEST_F(IceBlockRotationTest, ABlockedTwoCellBlockTurnsBackAndFlashesItsCellsBriefly) {
  // Upright at x = 3, y = 3 and 4, turning about (3, 4): the bottom cell swings onto (4, 4).
  LoadBoard(
      "origin: 0 0\n"
      "...a#...\n"
      "...a....\n"
      "........\n"
      "........\n"
      "P.......\n");
  Turn('a');
  EXPECT_FLOAT_EQ(Angle('a'), 0);
  EXPECT_EQ(CellAt('a', 1), Vector2(3, 3));
  EXPECT_EQ(ActiveBlockedMarkers(), 2);
  Step(14);  // 0.28 s
  EXPECT_EQ(ActiveBlockedMarkers(), 2);
  Step(2);
  EXPECT_EQ(ActiveBlockedMarkers(), 0);
}

TEST_F(IceBlockRotationTest, LimitedBlocksToggleWhileOthersGoAllTheWayRound) {
  LoadBoard(
      "origin: 0 0\n"
      "block b: limit-rotation\n"
      "..aa.bb.\n"
      "........\n"
      "........\n"
      "P.......\n");
  std::vector<float> free, limited;
  for (int i = 0; i < 4; ++i) {
    Turn('a');
    Turn('b');
    free.push_back(Angle('a'));
    limited.push_back(Angle('b'));
  }
  EXPECT_EQ(free, (std::vector<float>{90, 180, 270, 0}));
  EXPECT_EQ(limited, (std::vector<float>{90, 0, 90, 0}));
}

// Obstacles and pickups lying on the board: neither stops a turn, but either keeps a shift from
// the direction where it lies beside a cell.
class RotationNeighbourTest : public IceBlockRotationTest,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(RotationNeighbourTest, WhereACellTurnsToItDoesNotStopTheTurn) {
  LoadBoard(kFourCells);
  AddTagged({2, 5}, GetParam());  // where the top cell turns to
  AddTagged({5, 5}, GetParam());  // over the fixed cell: its first collider stays the fixed cell
  GameObject::Find("FixedCell")->tag = GetParam();
  Turn('a');
  EXPECT_FLOAT_EQ(Angle('a'), 90);
  EXPECT_EQ(Block('a').transform.position(), Vector3(3, 5, 0));
}

TEST_P(RotationNeighbourTest, BesideACellItKeepsTheShiftFromThatDirection) {
  LoadBoard(kFourCells);
  AddTagged({2, 6}, GetParam());  // above the turned top cell: no shift up, so down is taken
  Turn('a');
  EXPECT_FLOAT_EQ(Angle('a'), 90);
  EXPECT_EQ(Block('a').transform.position(), Vector3(3, 4, 0));
  EXPECT_EQ(CellAt('a', 3), Vector2(5, 4));
}

INSTANTIATE_TEST_SUITE_P(Tags, RotationNeighbourTest, ::testing::Values("Obstacle", "Collectible"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(IceBlockRotationTest, WithoutRotationATapOnlyMarksTheBlockAsTurned) {
  LoadBoard(
      "origin: 0 0\n"
      "block c: no-rotation\n"
      "aa...c..\n"
      "........\n"
      "........\n"
      "P.......\n");
  Turn('c');
  EXPECT_FLOAT_EQ(Angle('c'), 0);
  EXPECT_TRUE(Ice('c').hasRotated);
  EXPECT_EQ(Block('c').GetChild(0).tag, "SmallBlock");
}

TEST_F(IceBlockRotationTest, ASnappedBlockIgnoresTurns) {
  LoadBoard(
      "origin: 1 0\n"
      "..a...\n"
      "..a...\n"
      "..P...\n");
  WaitForFirstSearch();
  Drag({3, 1}, {3, 1.1f});
  ASSERT_TRUE(Ice('a').HasSnapped());
  Step();  // the search reaches the block's cells
  Turn('a');
  EXPECT_FLOAT_EQ(Angle('a'), 0);
  EXPECT_FALSE(Ice('a').hasRotated);
  EXPECT_EQ(Block('a').GetChild(0).tag, "WalkableBlock");
}

}  // namespace
}  // namespace floe::testing
