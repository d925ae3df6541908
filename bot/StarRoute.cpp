#include "bot/StarRoute.h"

#include <algorithm>
#include <deque>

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

StarRoute::StarRoute(const BoardView& view, const GridCopy& ahead) : view_(view) {
  for (Cell star : view.stars)
    if (stars_.size() < 32) stars_.push_back(star);
  if (stars_.empty()) return;
  goalRow_ = ahead.gridSizeY - 1;
  for (int y = 0; y < ahead.gridSizeY; ++y)
    if (view.endRow && Cell::Of(ahead.NodeAt(0, y)->worldPosition).y >= *view.endRow) {
      goalRow_ = y;
      break;
    }
  closed_.assign(static_cast<std::size_t>(ahead.MaxSize()), 0);
  for (int x = 0; x < ahead.gridSizeX; ++x)
    for (int y = 0; y < ahead.gridSizeY; ++y) {
      Cell c = Cell::Of(ahead.NodeAt(x, y)->worldPosition);
      bool offBoard = c.x < view.firstColumn || c.x > view.lastColumn;
      if (offBoard || view.occupied.count(c) || view.noSnap.count(c))
        closed_[Slot(x, y, ahead.gridSizeY)] = 1;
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

// Water cells to lay from `sources` (slots of the look-ahead copy) to every node: walkable cells
// cost nothing, open water (or a free block, which can be moved away) one, and closed cells
// cannot be crossed. A breadth-first search with the free steps first.
std::vector<int> StarRoute::WaterFrom(const GridCopy& ahead, const std::vector<int>& sources) const {
  const int rows = ahead.gridSizeY;
  std::vector<int> cost(static_cast<std::size_t>(ahead.MaxSize()), kFar);
  std::deque<int> open;
  for (int at : sources) {
    cost[static_cast<std::size_t>(at)] = 0;
    open.push_back(at);
  }
  while (!open.empty()) {
    int at = open.front();
    open.pop_front();
    int x = at / rows, y = at % rows;
    const int here = cost[static_cast<std::size_t>(at)];
    auto step = [&](int nx, int ny) {
      Node* node = ahead.NodeAt(nx, ny);
      if (!node) return;
      std::size_t slot = Slot(nx, ny, rows);
      bool walkable = node->walkable;
      if (!walkable && closed_[slot]) return;
      int through = here + (walkable ? 0 : 1);
      if (cost[slot] <= through) return;
      cost[slot] = through;
      if (walkable)
        open.push_front(static_cast<int>(slot));
      else
        open.push_back(static_cast<int>(slot));
    };
    step(x - 1, y);
    step(x + 1, y);
    step(x, y - 1);
    step(x, y + 1);
  }
  return cost;
}

// The water still to lay on the cheapest way from the reached ice over one of `left` (slots of
// the look-ahead copy; straight when there is none) on to the goal row: the end line, or the
// top of the look-ahead.
int StarRoute::WaterOnRoute(const GridCopy& ahead, const std::vector<char>& reached, int gameRows,
                            const std::vector<int>& left) const {
  const int rows = ahead.gridSizeY;
  std::vector<int> sources;
  for (int x = 0; x < ahead.gridSizeX; ++x)
    for (int y = 0; y < gameRows; ++y)
      if (reached[Slot(x, y, gameRows)]) sources.push_back(static_cast<int>(Slot(x, y, rows)));
  std::vector<int> toStar = WaterFrom(ahead, sources);
  int best = kFar;
  if (left.empty())  // every star taken or passed: the way to the goal alone
    for (int x = 0; x < ahead.gridSizeX; ++x)
      for (int y = goalRow_; y < rows; ++y) best = std::min(best, toStar[Slot(x, y, rows)]);
  for (int star : left) {
    int first = toStar[static_cast<std::size_t>(star)];
    if (first >= best) continue;
    std::vector<int> onward = WaterFrom(ahead, {star});
    int rest = kFar;
    for (int x = 0; x < ahead.gridSizeX; ++x)
      for (int y = goalRow_; y < rows; ++y) rest = std::min(rest, onward[Slot(x, y, rows)]);
    best = std::min(best, first + rest);
  }
  return best;
}

StarRoute::Stars StarRoute::Taken(GridCopy& grid, const std::vector<Cell>& cells) const {
  if (stars_.empty()) return 0;
  return WalkOn(grid, cells).onPath;
}

std::optional<int> StarRoute::WalkToEnd(GridCopy& grid, const std::vector<Cell>& cells) const {
  if (!view_.endRow) return std::nullopt;
  Walk walk = WalkOn(grid, cells);
  if (walk.endRow < *view_.endRow) return std::nullopt;
  return walk.steps;
}

StarRoute::Score StarRoute::Of(GridCopy& grid, GridCopy& ahead, const std::vector<Cell>& cells,
                               Stars takenBefore, const Score* before) const {
  Score score;
  if (stars_.empty()) return score;
  Walk walk = WalkOn(grid, cells);
  if (walk.reached.empty()) return score;
  std::vector<int> left;
  for (std::size_t s = 0; s < stars_.size(); ++s) {
    Cell star = stars_[s];
    if (((takenBefore | walk.onPath) >> s) & 1u) {
      ++score.taken;
    } else if (star.y < walk.endRow) {
      ++score.passed;  // every later walk heads up from above it
    } else if (Node* node = ahead.NodeAtCell(star.world())) {
      left.push_back(node->gridX * ahead.gridSizeY + node->gridY);
    } else {
      score.distance = kFar;  // beyond the look-ahead: the same for every placement
    }
  }
  Snapped snapped(ahead, cells);
  score.distance = WaterOnRoute(ahead, walk.reached, grid.gridSizeY, left);
  if (before && before->distance < kFar && score.distance < kFar)
    score.waste = std::max(0, static_cast<int>(cells.size()) - (before->distance - score.distance));
  return score;
}

}  // namespace floe
