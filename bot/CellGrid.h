#pragma once
#include <cstddef>
#include <vector>

#include "bot/BoardView.h"

namespace floe {

// A value for each cell of a rectangle of board cells, kept in one flat array: what the planner
// asks of thousands of cells a plan (is it blocked, is it reached, where did the drag come
// from) is an index, not a tree search. Cells outside read as `outside`.
template <class T>
class CellGrid {
 public:
  CellGrid() = default;
  // The cells from `low` to `high`, both included; an empty rectangle holds nothing.
  CellGrid(Cell low, Cell high, T fill, T outside = T{}) : low_(low), outside_(outside) {
    columns_ = high.x >= low.x ? high.x - low.x + 1 : 0;
    rows_ = high.y >= low.y && columns_ > 0 ? high.y - low.y + 1 : 0;
    if (rows_ == 0) columns_ = 0;
    values_.assign(static_cast<std::size_t>(columns_ * rows_), fill);
  }

  bool Contains(Cell c) const {
    return c.x >= low_.x && c.y >= low_.y && c.x < low_.x + columns_ && c.y < low_.y + rows_;
  }
  T Get(Cell c) const { return Contains(c) ? values_[Index(c)] : outside_; }
  // Cells outside are left as they are.
  void Set(Cell c, T value) {
    if (Contains(c)) values_[Index(c)] = value;
  }
  void Fill(T value) { values_.assign(values_.size(), value); }

  Cell low() const { return low_; }
  Cell high() const { return {low_.x + columns_ - 1, low_.y + rows_ - 1}; }
  bool empty() const { return values_.empty(); }

 private:
  // Column after column, as std::set<Cell> orders them: a walk over the array meets the cells
  // in the order a walk over such a set would.
  std::size_t Index(Cell c) const {
    return static_cast<std::size_t>((c.x - low_.x) * rows_ + (c.y - low_.y));
  }

  Cell low_;
  int columns_ = 0;
  int rows_ = 0;
  T outside_{};
  std::vector<T> values_;
};

}  // namespace floe
