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
    int onward = kFar;
    if (node) {
      std::vector<int> cost =
          WaterFrom(terrain_, {static_cast<int>(Slot(node->gridX, node->gridY, rows_))});
      onward = ToGoal(cost);
    }
    onward_.push_back(onward);
  }
}

int StarRoute::ToGoal(const std::vector<int>& cost) const {
  int best = kFar;
  for (std::size_t slot = 0; slot < cost.size(); ++slot)
    if (static_cast<int>(slot) % rows_ >= goalRow_) best = std::min(best, cost[slot]);
  return best;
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

// Water cells to lay from `sources` (slots of the look-ahead copy) to every node: ice costs
// nothing, open water (or a free block, which can be moved away) one, and closed cells cannot
// be crossed. A breadth-first search with the free steps first.
std::vector<int> StarRoute::WaterFrom(const std::vector<signed char>& terrain,
                                      const std::vector<int>& sources) const {
  const int rows = rows_;
  const int columns = static_cast<int>(terrain.size()) / rows;
  std::vector<int> cost(terrain.size(), kFar);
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
      if (nx < 0 || ny < 0 || nx >= columns || ny >= rows) return;
      std::size_t slot = Slot(nx, ny, rows);
      signed char t = terrain[slot];
      if (t == kClosed) return;
      int through = here + t;
      if (cost[slot] <= through) return;
      cost[slot] = through;
      if (t == kIce)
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
  std::vector<int> toStar = WaterFrom(terrain, sources);
  if (left.empty()) return ToGoal(toStar);  // every star taken or passed
  int best = kFar;
  for (std::size_t s : left) {
    const Node* node = ahead.NodeAtCell(stars_[s].world());
    if (!node) continue;
    best = std::min(best, toStar[Slot(node->gridX, node->gridY, rows_)] + onward_[s]);
  }
  return std::min(best, kFar);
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
