#pragma once
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "bot/BoardView.h"

namespace floe {

// How a placement serves the stars still lying on the board, as a player who wants all three
// weighs it: the stars the character's walk after the snap would take (the path the game's
// search hands it passes over their cells), the stars it leaves behind (the walk ends above
// their row: every later walk heads up from there), and how many water cells are still to lay
// on the cheapest way from the reached ice over a star left on to the end line (or as far as
// the look-ahead sees), counted on the board's columns round rocks, spouts and barriers: of
// two snaps the one that spends its cells on that way leaves more blocks for the rest. On a board
// without stars every score is equal, so the planner's other measures decide alone. Made once per
// plan for one view; the grid copies it is handed are the plan's.
class StarRoute {
 public:
  struct Score {
    int taken = 0;     // stars on the walk, with those taken by an earlier step of the plan
    int passed = 0;    // stars below the row where the walk ends, not taken
    int distance = 0;  // water cells still to lay on the way over a star to the goal
    int waste = 0;     // cells laid that did not shorten that way
    // On a level with an end line: the walk's length when it ends on the line, -1 short of it.
    // Of two finishing snaps the shorter walk is safer, since the ice it crosses is melting.
    int finishWalk = -1;
    // Greater is better: take stars, pass none by, spend no cell off the way.
    auto Key() const { return std::make_tuple(taken, -passed, -waste); }
  };
  // The stars a walk passes over, one bit per star of the view.
  using Stars = unsigned;

  // `ahead`: the view's look-ahead copy, on which the water between is counted.
  StarRoute(const BoardView& view, const GridCopy& ahead);

  // The score with `cells` snapped: the walk and the reached ice on `grid` (the game's
  // window), the water between on `ahead` (the same, looking higher). Both copies are left as
  // they were. `takenBefore`: stars an earlier step of the plan has already walked over;
  // `before`: the score of the board as it is (Of with no cells), from which waste counts.
  Score Of(GridCopy& grid, GridCopy& ahead, const std::vector<Cell>& cells, Stars takenBefore = 0,
           const Score* before = nullptr) const;
  // Whether any star is left to plan for.
  bool HasStars() const { return !stars_.empty(); }
  // The stars the walk with `cells` snapped passes over (for a follow-up's `takenBefore`).
  Stars Taken(GridCopy& grid, const std::vector<Cell>& cells) const;
  // Stands for "no star left within reach": farther than any star on a board.
  static constexpr int kFar = 1000;

 private:
  struct Walk;
  Walk WalkOn(GridCopy& grid, const std::vector<Cell>& cells) const;
  int Cheapest(const std::vector<signed char>& terrain, const std::vector<int>& sources,
               const std::vector<std::pair<int, int>>& targets) const;
  int WaterOnRoute(const GridCopy& ahead, const std::vector<Cell>& cells,
                   const std::vector<char>& reached, int gameRows,
                   const std::vector<std::size_t>& left) const;

  // What a look-ahead node costs a way: ice nothing, water a cell to lay; closed: no block.
  static constexpr signed char kIce = 0, kWater = 1, kClosed = -1;

  const BoardView& view_;             // outlives the plan
  std::vector<Cell> stars_;           // at most 32, in the view's order
  int rows_ = 0;                      // rows of the look-ahead copy
  std::vector<signed char> terrain_;  // per node of the look-ahead copy, as the board is now
  std::vector<int> onward_;           // per star: water from it on to the goal
  int goalRow_ = 0;                   // row of the look-ahead copy the route leads to
  // Scratch for Cheapest, kept between calls so that a plan allocates them once.
  mutable std::vector<int> cost_, level_, next_;
};

}  // namespace floe
