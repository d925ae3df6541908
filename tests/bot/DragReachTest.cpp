#include "bot/DragReach.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "bot/BoardView.h"
#include "bot/DragArea.h"

namespace floe {
namespace {

// A board of columns 1 to 6 whose screen shows rows 0 to 9 (edges at -0.5 and 9.5), so that
// the draggable rows run from -3 to 9.
BoardView Screen() {
  BoardView view;
  view.viewMin = {0.5f, -0.5f};
  view.viewMax = {6.5f, 9.5f};
  return view;
}

// The rule written out plainly, on sets and the view's own tests, as the reference the flat
// search must agree with: pivot places, each with the place it was first reached from.
std::map<Cell, Cell> PlainReach(const BoardView& view, const std::set<Cell>& blocked, Cell from,
                                const std::vector<Cell>& shape) {
  auto free = [&](Cell pivot) {
    bool onScreen = true;
    for (Cell o : shape) {
      Cell c{pivot.x + o.x, pivot.y + o.y};
      if (!view.Draggable(c) || blocked.count(c)) return false;
      onScreen = onScreen && view.OnScreen(c);
    }
    return onScreen || pivot.y >= from.y;
  };
  std::map<Cell, Cell> cameFrom;
  if (!free(from)) return cameFrom;
  std::deque<Cell> open{from};
  cameFrom[from] = from;
  while (!open.empty()) {
    Cell at = open.front();
    open.pop_front();
    for (Cell step : {Cell{0, 1}, Cell{0, -1}, Cell{-1, 0}, Cell{1, 0}}) {
      Cell next{at.x + step.x, at.y + step.y};
      if (cameFrom.count(next) || !free(next)) continue;
      cameFrom[next] = at;
      open.push_back(next);
    }
  }
  return cameFrom;
}

std::vector<Cell> Reached(const DragReach& reach) {
  std::vector<Cell> cells;
  reach.ForEach([&](Cell c) { cells.push_back(c); });
  return cells;
}

TEST(DragAreaTest, RowsAreTheViewsOwnTests) {
  BoardView view = Screen();
  view.viewMin.y = -0.37f;  // edges that do not fall on a half row
  view.viewMax.y = 9.81f;
  DragArea area(view);
  for (int y = -10; y <= 20; ++y)
    for (int x = -1; x <= 8; ++x) {
      Cell c{x, y};
      bool inArea = c.x >= area.low().x && c.x <= area.high().x && c.y >= area.low().y &&
                    c.y <= area.high().y;
      EXPECT_EQ(inArea, view.Draggable(c)) << x << "," << y;
      EXPECT_EQ(area.OnScreen(c), view.OnScreen(c)) << x << "," << y;
    }
}

// Shapes of one, two and four cells, some about a pivot outside their cells, on boards with
// random ice, from random starts: the same places in the same order and the same ways there.
TEST(DragReachTest, AgreesWithThePlainRuleOnRandomBoards) {
  const std::vector<std::vector<Cell>> shapes = {
      {{0, 0}}, {{0, 0}, {0, 1}}, {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, {{1, 1}, {1, 2}, {2, 2}}};
  std::mt19937 rng(7);
  BoardView view = Screen();
  DragArea area(view);
  int compared = 0;
  for (int board = 0; board < 60; ++board) {
    std::set<Cell> blocked;
    for (int y = -4; y <= 10; ++y)
      for (int x = 1; x <= 6; ++x)
        if (rng() % 4 == 0) blocked.insert({x, y});
    CellGrid<char> marks = area.Mark(blocked);
    for (const auto& shape : shapes) {
      Cell from{static_cast<int>(rng() % 6) + 1, static_cast<int>(rng() % 14) - 4};
      auto plain = PlainReach(view, blocked, from, shape);
      DragReach reach(area, marks, from, shape);
      std::vector<Cell> expected;
      for (const auto& [c, unused] : plain) expected.push_back(c);
      ASSERT_EQ(Reached(reach), expected)
          << "board " << board << " from " << from.x << "," << from.y;
      for (const auto& [to, unused] : plain) {
        std::vector<Cell> route{to};
        while (plain.at(route.back()) != route.back()) route.push_back(plain.at(route.back()));
        EXPECT_EQ(reach.RouteTo(to), std::vector<Cell>(route.rbegin(), route.rend()));
      }
      compared += static_cast<int>(plain.size());
    }
  }
  EXPECT_GT(compared, 500);  // the boards left room to move
}

// A column of two cut by the screen's lower edge: it slides along its row and up, never lower
// until the whole of it shows.
TEST(DragReachTest, ABlockBelowTheScreenGoesNoLowerUntilItShows) {
  BoardView view = Screen();
  DragArea area(view);
  CellGrid<char> none = area.Mark({});
  const std::vector<Cell> column = {{0, 0}, {0, 1}};
  DragReach cut(area, none, {3, -2}, column);
  std::set<Cell> places;
  cut.ForEach([&](Cell c) { places.insert(c); });
  EXPECT_TRUE(places.count({1, -2}));  // along its row
  EXPECT_TRUE(places.count({3, 8}));   // up to the top, its upper cell on the top row
  EXPECT_FALSE(places.count({3, 9}));  // not above the screen
  EXPECT_FALSE(places.count({3, -3}));
  EXPECT_TRUE(DragReach::Fits(none, {3, -3}, column));  // it would fit: only the finger stops it
  EXPECT_EQ(cut.RouteTo({3, -1}), (std::vector<Cell>{{3, -2}, {3, -1}}));

  DragReach onScreen(area, none, {3, 2}, column);
  std::set<Cell> lower;
  onScreen.ForEach([&](Cell c) { lower.insert(c); });
  EXPECT_TRUE(lower.count({3, 0}));    // wholly on screen
  EXPECT_FALSE(lower.count({3, -1}));  // its lower cell would leave the screen

  CellGrid<char> wall = area.Mark({{3, 3}});
  EXPECT_TRUE(DragReach(area, wall, {3, 3}, column).empty());
  EXPECT_FALSE(DragReach::Fits(wall, {3, 2}, column));
  EXPECT_FALSE(DragReach::Fits(none, {3, 9}, column));  // its upper cell above the screen
}

}  // namespace
}  // namespace floe
