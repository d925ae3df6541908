#pragma once
#include <vector>

#include "bot/BoardView.h"
#include "bot/GridCopy.h"

namespace floe {

// What the game's flood (board/Flood.h) reaches from the character on a grid copy: the start
// and every walkable node joined to it, and the row it aims at, the first found on the highest
// row above the bottom one. Only which nodes and which row count, not the order, so a plain
// breadth-first walk gives the same answer without the heap. Kept, so that the reach with a
// placement's cells snapped as well is found from it: a snap only makes nodes walkable, so
// what was reached stays reached and only what the new cells join is walked.
class FloodReach {
 public:
  // The grid must outlive this and keep its walkability while this is asked.
  FloodReach(const GridCopy& grid, Vector2 character);
  // The reach with `snapped` snapped as well (the grid is left as it was).
  FloodReach(GridCopy& grid, Vector2 character, const std::vector<Cell>& snapped);

  struct Reach {
    float row = 0;  // world y of the row the flood aims at
    int cells = 0;  // nodes reached, the start among them
  };
  Reach reach() const { return {row_, static_cast<int>(reached_.size())}; }
  // The same with `cells` snapped too; the grid is left as it was.
  Reach With(GridCopy& grid, const std::vector<Cell>& cells) const;
  // The cells reached, in the order found.
  std::vector<Cell> Cells() const;

 private:
  std::size_t Slot(const Node& node) const {
    return static_cast<std::size_t>(node.gridX * gridSizeY_ + node.gridY);
  }
  void Start(const GridCopy& grid, Vector2 character);
  // Walks on from reached_[from] over walkable nodes not yet marked in `seen`, adding what it
  // finds to `reached` and raising `target`.
  void Walk(const GridCopy& grid, std::vector<char>& seen, std::vector<const Node*>& reached,
            std::size_t from, const Node*& target) const;

  // Makes the cells' nodes walkable, noting in `changed` those that were not.
  static void Snap(GridCopy& grid, const std::vector<Cell>& cells, std::vector<Node*>& changed);

  std::vector<Cell> snapped_;
  int gridSizeY_ = 0;
  const Node* start_ = nullptr;  // null when the character is off the grid
  float row_ = 0;
  const Node* target_ = nullptr;
  std::vector<char> seen_;  // by Slot: reached
  std::vector<const Node*> reached_;
};

}  // namespace floe
