#pragma once
#include <optional>
#include <set>
#include <vector>

#include "bot/BoardView.h"

namespace floe {

// The bot's choice of the next placement. For each free block in view, each orientation its
// turns give it and each place beside the reached ice that the block can be dragged to, it
// tries the snap on a copy of the walkability grid and floods it from the character's cell
// with the game's own flood; the best placement raises the highest reachable row the most,
// then reaches the most new ice, then needs the fewest turns.
class Planner {
 public:
  struct Move {
    std::size_t block = 0;    // index into BoardView::freeBlocks
    int turns = 0;            // taps before the drag
    std::vector<Cell> cells;  // where the block's cells land
    std::vector<Cell> route;  // the pivot's cells from where it is to where it lands
    float reachBefore = 0;    // world y of the highest reachable row now
    float reachAfter = 0;     // and after the snap
    int newlyReached = 0;     // cells the snap joins to the character's ice
  };

  // The best move that joins new ice, or nullopt when no block can do so. Blocks in
  // `unturnable` are taken as they lie (their turns were taken back).
  static std::optional<Move> Best(const BoardView& view, const std::set<std::size_t>& unturnable);

  // What the game's flood reaches from the character on `grid`: the world y of its target row
  // and the number of nodes it takes out.
  struct Reach {
    float row = 0;
    int cells = 0;
  };
  static Reach Flood(const GridCopy& grid, Vector2 character);

  // The block's cell offsets from its pivot after `turns` taps (quarter turns, counter-
  // clockwise; a block with limitRotation toggles).
  static std::vector<Cell> Shape(const BoardView::Block& block, int turns);
  static int TurnChoices(const BoardView::Block& block);
};

}  // namespace floe
