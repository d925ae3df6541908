#include "bot/StarRoute.h"

#include <algorithm>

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

std::size_t Slot(int x, int y, int rows) {
  return static_cast<std::size_t>(x * rows + y);
}
}  // namespace

struct StarRoute::Walk {
  Stars onPath = 0;           // the stars the character walks over
  std::vector<char> reached;  // per node of the game's window: joined to the character
  int endRow = 0;             // world row where the walk ends
  int steps = 0;              // cells walked, the start not counted
};

StarRoute::StarRoute(const BoardView& view, const GridCopy& ahead)
    : view_(view), rows_(ahead.gridSizeY) {
  for (Cell star : view.stars)
    if (stars_.size() < 32) stars_.push_back(star);
  if (stars_.empty()) return;
  goalRow_ = ahead.gridSizeY - 1;
  for (int y = 0; y < ahead.gridSizeY; ++y)
    if (view.endRow && Cell::Of(ahead.NodeAt(0, y)->worldPosition).y >= *view.endRow) {
      goalRow_ = y;
      break;
    }
  terrain_.assign(static_cast<std::size_t>(ahead.MaxSize()), kClosed);
  for (int x = 0; x < ahead.gridSizeX; ++x)
    for (int y = 0; y < ahead.gridSizeY; ++y) {
      const Node* node = ahead.NodeAt(x, y);
      Cell c = Cell::Of(node->worldPosition);
      bool offBoard = c.x < view.firstColumn || c.x > view.lastColumn;
      signed char& t = terrain_[Slot(x, y, rows_)];
      if (node->walkable)
        t = kIce;
      else if (!offBoard && !view.occupied.count(c) && !view.noSnap.count(c))
        t = kWater;
    }
  // The way on from each star to the goal, on the board as it is.
  for (Cell star : stars_) {
    const Node* node = ahead.NodeAtCell(star.world());
    onward_.push_back(
        node ? Cheapest(terrain_, {static_cast<int>(Slot(node->gridX, node->gridY, rows_))}, {})
             : kFar);
  }
}

// The game's search on the copy: the flood from the character's cell, then the path back from
// the target it picks, as "BreadthFirstSearch" hands it to the character.
StarRoute::Walk StarRoute::WalkOn(GridCopy& grid, const std::vector<Cell>& cells) const {
  Snapped snapped(grid, cells);
  Walk walk;
  walk.endRow = Cell::Of(view_.character).y;
  Node* start = grid.NodeFromWorldPoint(view_.character);
  if (!start) return walk;
  walk.reached.assign(static_cast<std::size_t>(grid.MaxSize()), 0);
  Node& target = Flood(grid, *start, true, [&](const Node& node) {
    walk.reached[Slot(node.gridX, node.gridY, grid.gridSizeY)] = 1;
  });
  std::vector<Node*> path = Retrace(*start, target);
  path.push_back(start);
  walk.steps = static_cast<int>(path.size()) - 1;
  if (&target != start) walk.endRow = Cell::Of(target.worldPosition).y;
  for (Node* n : path) {
    Cell at = Cell::Of(n->worldPosition);
    for (std::size_t s = 0; s < stars_.size(); ++s)
      if (stars_[s] == at) walk.onPath |= 1u << s;
  }
  return walk;
}

// The fewest water cells to lay from `sources` (slots of the look-ahead copy) to one of
// `targets` (a slot and the water still to lay beyond it), or to the goal row when there are
// none: ice costs nothing, open water (or a free block, which can be moved away) one, and
// closed cells cannot be crossed. Level by level, the free steps of a level within it and the
// paid ones into the next, until no cheaper way can be left.
int StarRoute::Cheapest(const std::vector<signed char>& terrain, const std::vector<int>& sources,
                        const std::vector<std::pair<int, int>>& targets) const {
  const int rows = rows_;
  const int columns = static_cast<int>(terrain.size()) / rows;
  std::vector<int>& cost = cost_;
  cost.assign(terrain.size(), kFar);
  std::vector<int>& level = level_;
  std::vector<int>& next = next_;
  level.clear();
  next.clear();
  for (int at : sources) {
    cost[static_cast<std::size_t>(at)] = 0;
    level.push_back(at);
  }
  int best = kFar;
  constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (int here = 0; !level.empty() && here < best; ++here) {
    while (!level.empty()) {
      int at = level.back();
      level.pop_back();
      if (cost[static_cast<std::size_t>(at)] != here) continue;  // reached more cheaply since
      int x = at / rows, y = at % rows;
      if (targets.empty()) {
        if (y >= goalRow_) return here;
      } else {
        for (const auto& [slot, beyond] : targets)
          if (slot == at) best = std::min(best, here + beyond);
      }
      for (const auto& d : kSteps) {
        int nx = x + d[0], ny = y + d[1];
        if (nx < 0 || ny < 0 || nx >= columns || ny >= rows) continue;
        std::size_t slot = Slot(nx, ny, rows);
        signed char t = terrain[slot];
        if (t == kClosed || cost[slot] <= here + t) continue;
        cost[slot] = here + t;
        (t == kIce ? level : next).push_back(static_cast<int>(slot));
      }
    }
    std::swap(level, next);
  }
  return best;
}

// The water still to lay on the cheapest way from the reached ice over one of the stars `left`
// (straight when there is none) on to the goal row: the end line, or the top of the
// look-ahead. The way on from a star is counted on the board as it is.
int StarRoute::WaterOnRoute(const GridCopy& ahead, const std::vector<Cell>& cells,
                            const std::vector<char>& reached, int gameRows,
                            const std::vector<std::size_t>& left) const {
  std::vector<signed char> terrain = terrain_;
  for (Cell c : cells)
    if (const Node* n = ahead.NodeAtCell(c.world()))
      terrain[Slot(n->gridX, n->gridY, rows_)] = kIce;
  std::vector<int> sources;
  for (int x = 0; x < ahead.gridSizeX; ++x)
    for (int y = 0; y < gameRows; ++y)
      if (reached[Slot(x, y, gameRows)]) sources.push_back(static_cast<int>(Slot(x, y, rows_)));
  std::vector<std::pair<int, int>> targets;
  for (std::size_t s : left)
    if (const Node* node = ahead.NodeAtCell(stars_[s].world()))
      targets.push_back({static_cast<int>(Slot(node->gridX, node->gridY, rows_)), onward_[s]});
  if (!left.empty() && targets.empty()) return kFar;
  // With no star left (every one taken or passed) the way leads straight to the goal.
  int best = Cheapest(terrain, sources, targets);
  return std::min(best, kFar);
}

StarRoute::Stars StarRoute::Taken(GridCopy& grid, const std::vector<Cell>& cells) const {
  if (stars_.empty()) return 0;
  return WalkOn(grid, cells).onPath;
}

StarRoute::Score StarRoute::Of(GridCopy& grid, GridCopy& ahead, const std::vector<Cell>& cells,
                               Stars takenBefore, const Score* before) const {
  Score score;
  if (stars_.empty() && !view_.endRow) return score;
  Walk walk = WalkOn(grid, cells);
  if (view_.endRow && walk.endRow >= *view_.endRow) score.finishWalk = walk.steps;
  if (stars_.empty() || walk.reached.empty()) return score;
  std::vector<std::size_t> left;
  for (std::size_t s = 0; s < stars_.size(); ++s) {
    if (((takenBefore | walk.onPath) >> s) & 1u)
      ++score.taken;
    else if (stars_[s].y < walk.endRow)
      ++score.passed;  // every later walk heads up from above it
    else
      left.push_back(s);
  }
  score.distance = WaterOnRoute(ahead, cells, walk.reached, grid.gridSizeY, left);
  if (before && before->distance < kFar && score.distance < kFar)
    score.waste = std::max(0, static_cast<int>(cells.size()) - (before->distance - score.distance));
  return score;
}

}  // namespace floe
