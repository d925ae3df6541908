#include "bot/DragArea.h"

#include <cmath>

namespace floe {

DragArea::DragArea(const BoardView& view) {
  low_ = {view.firstColumn, 1};
  high_ = {view.lastColumn, 0};
  // Both tests are bounds on the row, so each gives one run of rows; they are asked of every
  // row in a span a little wider than the screen and kRowsBelowView under it.
  int from = static_cast<int>(std::floor(view.viewMin.y - BoardView::kRowsBelowView)) - 2;
  int to = static_cast<int>(std::ceil(view.viewMax.y)) + 2;
  bool anyRow = false, anyScreenRow = false;
  for (int y = from; y <= to; ++y) {
    if (view.Draggable({view.firstColumn, y})) {
      if (!anyRow) low_.y = y;
      high_.y = y;
      anyRow = true;
    }
    if (view.OnScreen({view.firstColumn, y})) {
      if (!anyScreenRow) screenLow_ = y;
      screenHigh_ = y;
      anyScreenRow = true;
    }
  }
}

CellGrid<char> DragArea::Mark(const std::set<Cell>& cells) const {
  CellGrid<char> grid(low_, high_, 0, 1);
  for (Cell c : cells) grid.Set(c, 1);
  return grid;
}

}  // namespace floe
