#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "board/BoardSceneFixture.h"
#include "board/ClickManager.h"
#include "platform/core/Math.h"

namespace floe::testing {
namespace {

// Where a press grabs a free block: anywhere on the block's drawn shape (its cells' whole
// squares, seams between cells included), nowhere off it. Each press goes through the real
// input path: a finger down in screen pixels, one frame, the board's touch input.
struct Press {
  Vector2 at;
  bool grabs;
};

struct ShapeCase {
  const char* name;
  const char* rows;            // the board above the character's row; block a in open water
  int turns;                   // taps on the block's pivot before the presses
  std::vector<Vector2> cells;  // where block a's cells then lie
  std::vector<Press> presses;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

const std::vector<ShapeCase>& Shapes() {
  static const std::vector<ShapeCase> shapes = {
      {"one_cell",
       "......\n..a...\n......\n......\n......\n",
       0,
       {{3, 4}},
       {{{3, 4}, true},
        {{3.45f, 4.45f}, true},     // inside the corner of the square
        {{2.52f, 4}, true},         // on the left edge
        {{3.55f, 4}, false},        // just right of it
        {{3, 4.56f}, false},        // just above it
        {{2.44f, 3.44f}, false}}},  // past the corner
      {"upright_pair",
       "..a...\n..a...\n......\n......\n......\n",
       0,
       {{3, 4}, {3, 5}},
       {{{3, 4.5f}, true},       // on the seam between the two cells
        {{3.46f, 4.5f}, true},   // the seam's end at the right side
        {{2.54f, 4.52f}, true},  // the seam's end at the left side
        {{3, 5.48f}, true},
        {{3.56f, 4.5f}, false},  // beside the seam, off the block
        {{3, 5.57f}, false},
        {{3, 3.43f}, false}}},
      {"flat_pair",
       "......\n..aa..\n......\n......\n......\n",
       0,
       {{3, 4}, {4, 4}},
       {{{3.5f, 4}, true}, {{3.5f, 4.47f}, true}, {{3.5f, 4.55f}, false}, {{4.56f, 4}, false}}},
      {"ell",
       "..a...\n..aa..\n......\n......\n......\n",
       0,
       {{3, 4}, {3, 5}, {4, 4}},
       {{{3.5f, 4}, true},        // between the foot's two cells
        {{3, 4.5f}, true},        // between the upright's two cells
        {{3.5f, 4.5f}, true},     // where the three squares meet
        {{3.45f, 4.55f}, true},   // on the upright cell, by the inner corner
        {{3.55f, 4.45f}, true},   // on the foot, by the inner corner
        {{3.56f, 4.56f}, false},  // in the notch of the ell
        {{4, 5}, false}}},        // the missing fourth square
      {"ell_turned_a_quarter",
       "..a...\n..aa..\n......\n......\n......\n",
       1,
       {{3, 4}, {2, 4}, {3, 5}},  // turned counter-clockwise about its corner cell (3, 4)
       {{{2.5f, 4}, true},
        {{3, 4.5f}, true},
        {{2.45f, 4.45f}, true},
        {{2.44f, 4.56f}, false},  // in the turned notch
        {{2, 5}, false},
        {{4, 4}, false}}},  // where the foot lay before the turn
      {"square",
       "..aa..\n..aa..\n......\n......\n......\n",
       0,
       {{3, 5}, {4, 5}, {3, 4}, {4, 4}},
       {{{3.5f, 4.5f}, true},  // the middle, where four cells meet
        {{3.5f, 5.48f}, true},
        {{4.49f, 4.5f}, true},
        {{4.56f, 4.5f}, false},
        {{3.5f, 3.44f}, false}}},
      {"zigzag",
       "...a..\n..aa..\n..a...\n......\n......\n",
       0,
       {{4, 5}, {3, 4}, {4, 4}, {3, 3}},
       {{{3.5f, 4}, true},
        {{4, 4.5f}, true},
        {{3, 3.5f}, true},
        {{3.45f, 4.55f}, false},  // the upper notch belongs to (3, 5): not the block's
        {{3.55f, 3.45f}, false},  // the lower notch belongs to (4, 3): not the block's
        {{3, 5}, false},
        {{4, 3}, false}}},
  };
  return shapes;
}

using CellSet = std::vector<std::pair<int, int>>;

CellSet Sorted(const std::vector<Vector2>& cells) {
  CellSet set;
  for (Vector2 c : cells) set.emplace_back(Mathf::RoundToInt(c.x), Mathf::RoundToInt(c.y));
  std::sort(set.begin(), set.end());
  return set;
}

// The block's cells, rounded: a turn leaves them on whole numbers (within float error).
CellSet CellsOf(const GameObject& block) {
  std::vector<Vector2> cells;
  for (GameObject* cell : block.children()) cells.push_back(cell->transform.position().xy());
  return Sorted(cells);
}

class BlockPressTest : public BoardSceneFixture, public ::testing::WithParamInterface<ShapeCase> {
 protected:
  void SetUp() override {
    BoardSceneFixture::SetUp();
    LoadBoard(std::string("origin: 1 0\n") + GetParam().rows + "..P...\n");
    WaitForFirstSearch();
  }
  ClickManager& Touch() const {
    return *GameObject::Find("ClickManager")->GetComponent<ClickManager>();
  }
};

TEST_P(BlockPressTest, APressGrabsTheBlockOnItsDrawnShapeAndNowhereElse) {
  const ShapeCase& shape = GetParam();
  GameObject& block = Block('a');
  for (int i = 0; i < shape.turns; ++i) Tap(block.transform.position().xy());
  ASSERT_EQ(CellsOf(block), Sorted(shape.cells));
  for (const Press& press : shape.presses) {
    Touch().iceBlock = nullptr;
    TouchDown(0, press.at);
    Step();
    bool grabbed = Touch().moveAllowed && Touch().iceBlock.get() == &block;
    EXPECT_EQ(grabbed, press.grabs) << "press at (" << press.at.x << ", " << press.at.y << ")";
    // Held past the hold time without moving: no drag, no turn.
    Step(14);
    TouchUp(0, press.at);
    Step();
  }
  EXPECT_EQ(CellsOf(block), Sorted(shape.cells));  // held still: neither dragged nor turned
}

INSTANTIATE_TEST_SUITE_P(Shapes, BlockPressTest, ::testing::ValuesIn(Shapes()),
                         [](const auto& info) { return std::string(info.param.name); });

// A drag from the seam between two cells carries the block as one from inside a cell does.
class SeamDragTest : public BoardSceneFixture {};

TEST_F(SeamDragTest, ADragFromTheSeamBetweenTwoCellsMovesTheBlock) {
  LoadBoard("origin: 1 0\n......\n......\n..a...\n..a...\n......\n......\n..P...\n");
  WaitForFirstSearch();
  Drag({3, 4.5f}, {5, 4.5f});
  Step(30);
  Vector3 lower = Block('a').GetChild(0).transform.position();
  EXPECT_NEAR(lower.x, 5, 0.1);
}

}  // namespace
}  // namespace floe::testing
