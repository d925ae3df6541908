#include "bot/DragReach.h"

#include <algorithm>

namespace floe {
namespace {
// Up, down, left, right: the order the search tries them in, which decides the routes.
constexpr Cell kSteps[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
}  // namespace

bool DragReach::Fits(const CellGrid<char>& blocked, Cell pivot, const std::vector<Cell>& shape) {
  for (Cell o : shape)
    if (blocked.Get({pivot.x + o.x, pivot.y + o.y})) return false;
  return true;
}

bool DragReach::Free(const DragArea& area, const CellGrid<char>& blocked, Cell pivot,
                     const std::vector<Cell>& shape) const {
  bool onScreen = true;
  for (Cell o : shape) {
    Cell c{pivot.x + o.x, pivot.y + o.y};
    if (blocked.Get(c)) return false;
    onScreen = onScreen && area.OnScreen(c);
  }
  return onScreen || pivot.y >= from_.y;
}

DragReach::DragReach(const DragArea& area, const CellGrid<char>& blocked, Cell from,
                     const std::vector<Cell>& shape)
    : from_(from) {
  if (shape.empty() || area.empty()) return;
  // The pivots that keep every cell in the area: the area less the shape's reach each way.
  Cell lowest = shape.front(), highest = shape.front();
  for (Cell o : shape) {
    lowest = {std::min(lowest.x, o.x), std::min(lowest.y, o.y)};
    highest = {std::max(highest.x, o.x), std::max(highest.y, o.y)};
  }
  cameFrom_ = CellGrid<signed char>({area.low().x - lowest.x, area.low().y - lowest.y},
                                    {area.high().x - highest.x, area.high().y - highest.y},
                                    kUnreached, kUnreached);
  if (!cameFrom_.Contains(from) || !Free(area, blocked, from, shape)) return;
  std::vector<Cell> open{from};
  cameFrom_.Set(from, kStart);
  for (std::size_t next = 0; next < open.size(); ++next) {
    Cell at = open[next];
    for (signed char s = 0; s < 4; ++s) {
      Cell to{at.x + kSteps[s].x, at.y + kSteps[s].y};
      if (!cameFrom_.Contains(to) || cameFrom_.Get(to) != kUnreached ||
          !Free(area, blocked, to, shape))
        continue;
      cameFrom_.Set(to, s);
      open.push_back(to);
    }
  }
  count_ = static_cast<int>(open.size());
}

std::vector<Cell> DragReach::RouteTo(Cell to) const {
  std::vector<Cell> route{to};
  for (signed char s = cameFrom_.Get(to); s >= 0 && s < kStart; s = cameFrom_.Get(route.back())) {
    Cell at = route.back();
    route.push_back({at.x - kSteps[s].x, at.y - kSteps[s].y});
  }
  return {route.rbegin(), route.rend()};
}

}  // namespace floe
