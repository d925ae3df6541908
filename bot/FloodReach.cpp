#include "bot/FloodReach.h"

namespace floe {

FloodReach::FloodReach(const GridCopy& grid, Vector2 character) {
  Start(grid, character);
}

FloodReach::FloodReach(GridCopy& grid, Vector2 character, const std::vector<Cell>& snapped)
    : snapped_(snapped) {
  std::vector<Node*> changed;
  Snap(grid, snapped_, changed);
  Start(grid, character);
  for (Node* n : changed) n->walkable = false;
}

void FloodReach::Start(const GridCopy& grid, Vector2 character) {
  gridSizeY_ = grid.gridSizeY;
  start_ = grid.NodeFromWorldPoint(character);
  row_ = character.y;
  if (!start_) return;
  seen_.assign(static_cast<std::size_t>(grid.MaxSize()), 0);
  seen_[Slot(*start_)] = 1;
  reached_.push_back(start_);
  target_ = start_;
  Walk(grid, seen_, reached_, 0, target_);
  row_ = target_->worldPosition.y;
}

void FloodReach::Snap(GridCopy& grid, const std::vector<Cell>& cells, std::vector<Node*>& changed) {
  for (Cell c : cells) {
    Node* n = grid.NodeAtCell(c.world());
    if (n && !n->walkable) {
      n->walkable = true;
      changed.push_back(n);
    }
  }
}

void FloodReach::Walk(const GridCopy& grid, std::vector<char>& seen,
                      std::vector<const Node*>& reached, std::size_t from,
                      const Node*& target) const {
  for (std::size_t next = from; next < reached.size(); ++next)
    grid.ForEachNeighbour(*reached[next], [&](const Node& neighbour) {
      char& mark = seen[Slot(neighbour)];
      if (!neighbour.walkable || mark) return;
      mark = 1;
      reached.push_back(&neighbour);
      if (neighbour.gridY > 0 && (target == start_ || neighbour.gridY > target->gridY))
        target = &neighbour;
    });
}

FloodReach::Reach FloodReach::With(GridCopy& grid, const std::vector<Cell>& cells) const {
  if (!start_) return reach();
  // Scratch kept between calls: the planner asks this thousands of times a plan.
  static std::vector<Node*> snapped;
  static std::vector<char> seen;
  static std::vector<const Node*> found;
  snapped.clear();
  Snap(grid, snapped_, snapped);
  Snap(grid, cells, snapped);
  // A snapped node next to a reached one is where the reach grows; the walk from those finds
  // the rest (a node walkable before and next to a reached one would have been reached).
  found.clear();
  bool copied = false;
  for (Node* n : snapped) {
    if (seen_[Slot(*n)]) continue;
    bool joins = false;
    grid.ForEachNeighbour(*n, [&](const Node& m) { joins = joins || seen_[Slot(m)]; });
    if (!joins) continue;
    if (!copied) seen = seen_;
    copied = true;
    if (seen[Slot(*n)]) continue;
    seen[Slot(*n)] = 1;
    found.push_back(n);
  }
  const Node* target = target_;
  for (const Node* n : found)
    if (n->gridY > 0 && (target == start_ || n->gridY > target->gridY)) target = n;
  if (!found.empty()) Walk(grid, seen, found, 0, target);
  for (Node* n : snapped) n->walkable = false;
  return {target->worldPosition.y, static_cast<int>(reached_.size() + found.size())};
}

std::vector<Cell> FloodReach::Cells() const {
  std::vector<Cell> cells;
  cells.reserve(reached_.size());
  for (const Node* n : reached_) cells.push_back(Cell::Of(n->worldPosition));
  return cells;
}

}  // namespace floe
