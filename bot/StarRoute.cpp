#include "bot/StarRoute.h"

#include <algorithm>
#include <deque>
#include <map>

#include "board/Flood.h"

namespace floe {
namespace {
// The cells of a placement made walkable on a grid copy for as long as it lives.
class Snapped {
 public:
  Snapped(GridCopy& grid, const std::vector<Cell>& cells) {
    for (Cell c : cells) {
      Node* n = grid.NodeAtCell(c.world());
      if (n && !n->walkable) {
        n->walkable = true;
        changed_.push_back(n);
      }
    }
  }
  ~Snapped() {
    for (Node* n : changed_) n->walkable = false;
  }
  Snapped(const Snapped&) = delete;
  Snapped& operator=(const Snapped&) = delete;

 private:
  std::vector<Node*> changed_;  // nodes of the copy, which outlives this
};

struct Walk {
  std::set<Cell> path;     // the cells the character walks over, its own among them
  int steps = 0;           // cells walked, the start not counted
  std::set<Cell> reached;  // every cell the flood joins to it
  Cell end;                // where the walk ends
};

// The game's search on the copy: the flood from the character's cell, then the path back from
// the target it picks, as "BreadthFirstSearch" hands it to the character.
Walk WalkOn(const GridCopy& grid, Vector2 character) {
  Walk walk;
  Node* start = grid.NodeFromWorldPoint(character);
  if (!start) return walk;
  Node& target = Flood(grid, *start, true,
                       [&](const Node& node) { walk.reached.insert(Cell::Of(node.worldPosition)); });
  walk.path.insert(Cell::Of(start->worldPosition));
  walk.path.insert(Cell::Of(character));
  walk.end = &target == start ? Cell::Of(character) : Cell::Of(target.worldPosition);
  for (Node* n : Retrace(*start, target)) {
    walk.path.insert(Cell::Of(n->worldPosition));
    ++walk.steps;
  }
  return walk;
}

// Water cells to lay from the reached ice to each cell of the board's columns: walkable cells
// cost nothing, open water (or a free block, which can be moved away) one, and cells where no
// block can lie (rocks and other solid things, spouts, barriers) are closed.
std::map<Cell, int> WaterBetween(const BoardView& view, const GridCopy& ahead,
                                 const std::set<Cell>& reached) {
  std::map<Cell, int> cost;
  std::deque<Cell> open;
  for (Cell c : reached) {
    cost[c] = 0;
    open.push_back(c);
  }
  while (!open.empty()) {
    Cell at = open.front();
    open.pop_front();
    int here = cost[at];
    for (Cell step : {Cell{0, 1}, Cell{0, -1}, Cell{-1, 0}, Cell{1, 0}}) {
      Cell next{at.x + step.x, at.y + step.y};
      if (next.x < view.firstColumn || next.x > view.lastColumn) continue;
      Node* node = ahead.NodeAtCell(next.world());
      if (!node) continue;
      bool walkable = node->walkable;
      if (!walkable && (view.occupied.count(next) || view.noSnap.count(next))) continue;
      int through = here + (walkable ? 0 : 1);
      auto found = cost.find(next);
      if (found != cost.end() && found->second <= through) continue;
      cost[next] = through;
      // Zero-cost steps go first, so every cell is settled at its least cost.
      if (walkable)
        open.push_front(next);
      else
        open.push_back(next);
    }
  }
  return cost;
}
}  // namespace

std::set<Cell> StarRoute::Taken(const BoardView& view, GridCopy& grid,
                                const std::vector<Cell>& cells) {
  std::set<Cell> taken;
  if (view.stars.empty()) return taken;
  Snapped snapped(grid, cells);
  Walk walk = WalkOn(grid, view.character);
  for (Cell star : view.stars)
    if (walk.path.count(star)) taken.insert(star);
  return taken;
}

std::optional<int> StarRoute::WalkToEnd(const BoardView& view, GridCopy& grid,
                                        const std::vector<Cell>& cells) {
  if (!view.endRow) return std::nullopt;
  Snapped snapped(grid, cells);
  Walk walk = WalkOn(grid, view.character);
  if (walk.end.y < *view.endRow) return std::nullopt;
  return walk.steps;
}

StarRoute::Score StarRoute::Of(const BoardView& view, GridCopy& grid, GridCopy& ahead,
                               const std::vector<Cell>& cells, const std::set<Cell>& takenBefore) {
  Score score;
  if (view.stars.empty()) return score;
  Walk walk;
  {
    Snapped snapped(grid, cells);
    walk = WalkOn(grid, view.character);
  }
  // Where the walk ends: a star below that row is left behind for good, since every later
  // walk heads up from there.
  int endRow = walk.end.y;
  std::vector<Cell> left;
  for (Cell star : view.stars) {
    if (takenBefore.count(star) || walk.path.count(star))
      ++score.taken;
    else if (star.y < endRow)
      ++score.passed;
    else
      left.push_back(star);
  }
  score.distance = left.empty() ? 0 : kFar;
  if (left.empty()) return score;
  Snapped snapped(ahead, cells);
  std::map<Cell, int> cost = WaterBetween(view, ahead, walk.reached);
  for (Cell star : left) {
    auto found = cost.find(star);
    if (found != cost.end()) score.distance = std::min(score.distance, found->second);
  }
  return score;
}

}  // namespace floe
