#pragma once
#include <vector>

#include "bot/CellGrid.h"
#include "bot/DragArea.h"

namespace floe {

// Where a block's pivot can be dragged with the block in one shape, one cell at a time through
// free cells, and the way there. A block partly below the screen is held by a cell on screen,
// so it may go anywhere as low as it starts, and lower only once wholly on screen: the finger
// never leaves the screen.
class DragReach {
 public:
  // `blocked` covers the area and reads as set outside it: where no cell of the block may lie.
  DragReach(const DragArea& area, const CellGrid<char>& blocked, Cell from,
            const std::vector<Cell>& shape);

  // Whether the block in `shape` may lie with its pivot at `pivot` (so a drag could start
  // there): every cell in the area and none blocked.
  static bool Fits(const CellGrid<char>& blocked, Cell pivot, const std::vector<Cell>& shape);

  bool empty() const { return count_ == 0; }
  // Each place the pivot reaches, in cell order (by column, then row).
  template <class Visit>
  void ForEach(Visit&& visit) const {
    if (count_ == 0) return;
    Cell low = cameFrom_.low(), high = cameFrom_.high();
    for (int x = low.x; x <= high.x; ++x)
      for (int y = low.y; y <= high.y; ++y)
        if (cameFrom_.Get({x, y}) != kUnreached) visit(Cell{x, y});
  }
  // The pivot's cells from where it starts to `to`, which it reaches.
  std::vector<Cell> RouteTo(Cell to) const;

 private:
  static constexpr signed char kUnreached = -1;
  static constexpr signed char kStart = 4;
  bool Free(const DragArea& area, const CellGrid<char>& blocked, Cell pivot,
            const std::vector<Cell>& shape) const;

  Cell from_;
  int count_ = 0;
  // Over every pivot that keeps the block in the area: the step (an index of kSteps) that
  // first reached it, kStart or kUnreached.
  CellGrid<signed char> cameFrom_;
};

}  // namespace floe
