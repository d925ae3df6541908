#include "bot/Planner.h"

#include <cmath>
#include <deque>
#include <map>
#include <tuple>

#include "board/Flood.h"

namespace floe {
namespace {
Cell Turned(Cell offset, bool counterClockwise) {
  return counterClockwise ? Cell{-offset.y, offset.x} : Cell{offset.y, -offset.x};
}

std::vector<Cell> Placed(Cell pivot, const std::vector<Cell>& shape) {
  std::vector<Cell> cells;
  for (Cell o : shape) cells.push_back({pivot.x + o.x, pivot.y + o.y});
  return cells;
}

// Where the pivot can be dragged with the block in this shape, one cell at a time through
// free cells on screen, and the way there (each place's predecessor).
std::map<Cell, Cell> DragReach(const BoardView& view, Cell from, const std::vector<Cell>& shape,
                               const std::set<Cell>& blocked) {
  auto free = [&](Cell pivot) {
    for (Cell c : Placed(pivot, shape))
      if (!view.OnScreen(c) || blocked.count(c)) return false;
    return true;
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

std::vector<Cell> RouteTo(const std::map<Cell, Cell>& cameFrom, Cell to) {
  std::vector<Cell> route{to};
  while (cameFrom.at(route.back()) != route.back()) route.push_back(cameFrom.at(route.back()));
  return {route.rbegin(), route.rend()};
}

// A preview marker snaps beside a reached cell, the character or a pickup.
bool Snaps(const BoardView& view, const std::vector<Cell>& cells) {
  for (Cell c : cells)
    for (Cell d : {Cell{0, 1}, Cell{0, -1}, Cell{-1, 0}, Cell{1, 0}})
      if (view.snapNeighbours.count({c.x + d.x, c.y + d.y})) return true;
  return false;
}
}  // namespace

int Planner::TurnChoices(const BoardView::Block& block) {
  if (!block.allowRotation) return 1;
  return block.limitRotation ? 2 : 4;
}

std::vector<Cell> Planner::Shape(const BoardView::Block& block, int turns) {
  Cell pivot = Cell::Of(block.pivot);
  std::vector<Cell> shape;
  for (Cell c : block.cells) shape.push_back({c.x - pivot.x, c.y - pivot.y});
  float angle = block.angle;
  for (int t = 0; t < turns; ++t) {
    bool counterClockwise = !block.limitRotation || angle < 90;
    for (Cell& o : shape) o = Turned(o, counterClockwise);
    angle = std::fmod(angle + (counterClockwise ? 90.0f : 270.0f), 360.0f);
  }
  return shape;
}

Planner::Reach Planner::Flood(const GridCopy& grid, Vector2 character) {
  Node* start = grid.NodeFromWorldPoint(character);
  if (!start) return {character.y, 0};
  int taken = 0;
  Node& target = floe::Flood(grid, *start, true, [&taken](const Node&) { ++taken; });
  return {target.worldPosition.y, taken};
}

std::optional<Planner::Move> Planner::Best(const BoardView& view,
                                           const std::set<std::size_t>& unturnable) {
  GridCopy grid = view.grid;
  Reach now = Flood(grid, view.character);
  std::optional<Move> best;
  auto better = [](const Move& a, const Move& b) {
    return std::make_tuple(a.reachAfter, a.newlyReached, -a.turns,
                           -static_cast<int>(a.route.size())) >
           std::make_tuple(b.reachAfter, b.newlyReached, -b.turns,
                           -static_cast<int>(b.route.size()));
  };
  for (std::size_t b = 0; b < view.freeBlocks.size(); ++b) {
    const BoardView::Block& block = view.freeBlocks[b];
    std::set<Cell> blocked = view.occupied;
    for (std::size_t other = 0; other < view.freeBlocks.size(); ++other)
      if (other != b)
        blocked.insert(view.freeBlocks[other].cells.begin(), view.freeBlocks[other].cells.end());
    int choices = unturnable.count(b) ? 1 : TurnChoices(block);
    for (int turns = 0; turns < choices; ++turns) {
      std::vector<Cell> shape = Shape(block, turns);
      auto cameFrom = DragReach(view, Cell::Of(block.pivot), shape, blocked);
      for (const auto& [pivot, unused] : cameFrom) {
        std::vector<Cell> cells = Placed(pivot, shape);
        if (!Snaps(view, cells)) continue;
        grid.ResetSearch();
        std::vector<Node*> changed;
        for (Cell c : cells) {
          Node* n = grid.NodeAtCell(c.world());
          if (n && !n->walkable) {
            n->walkable = true;
            changed.push_back(n);
          }
        }
        Reach after = Flood(grid, view.character);
        for (Node* n : changed) n->walkable = false;
        Move move{
            b, turns, cells, RouteTo(cameFrom, pivot), now.row, after.row, after.cells - now.cells};
        if (move.newlyReached <= 0) continue;
        if (!best || better(move, *best)) best = std::move(move);
      }
    }
  }
  return best;
}

}  // namespace floe
