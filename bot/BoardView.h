#pragma once
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "bot/GridCopy.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace floe {

class GameObject;

// A whole-number board cell, ordered so that cells can live in sets.
struct Cell {
  int x = 0;
  int y = 0;
  auto operator<=>(const Cell&) const = default;
  Vector2 world() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  static Cell Of(Vector2 world);  // the cell a point lies in (halves to the even neighbour)
};

// What a player sees of the board at one moment: the ice the character can walk (the grid's
// nodes, copied), the reached ice, the free blocks with their cells and whether they turn,
// whatever else lies on the board, the character and the part of the board on screen.
struct BoardView {
  struct Block {
    Ref<GameObject> root;        // the block itself, for acting on it
    Vector2 pivot;               // the root's position: the block turns about it
    std::vector<Cell> cells;     // where its cells lie now, in child order
    std::vector<Vector2> exact;  // the same, unrounded (a let-go block rests anywhere)
    Vector2 grab;     // where a finger presses it: on its first cell that shows, not under the HUD
    float angle = 0;  // degrees, 0 to 360
    bool allowRotation = true;
    bool limitRotation = false;
  };

  // Rows the look-ahead grid reaches above the game's window: one rise of the window.
  static constexpr int kRowsAhead = 15;

  GridCopy grid;   // the game's window, as the snap's rebuild will find it
  GridCopy ahead;  // the same reaching kRowsAhead higher: ice the next window will join
  Vector2 character;
  bool characterWalking = false;
  std::vector<Block> freeBlocks;   // in view
  std::set<Cell> snapNeighbours;   // reached cells, the character's and pickups' cells
  std::set<Cell> occupied;         // anything solid a dragged block would run into
  std::set<Cell> noSnap;           // spouts and barriers: a block with a cell there never snaps
  std::vector<Cell> unreachedIce;  // snapped or fixed ice on screen the character cannot reach yet
  std::vector<Cell> stars;         // stars still lying on the board, where a player sees them
  std::optional<int> endRow;       // a campaign level's end line: standing on it finishes
  Vector2 viewMin, viewMax;        // the world rectangle the camera shows
  float screenTop = 0;  // the world height at the screen's top edge; viewMax.y when lower
  int firstColumn = 1, lastColumn = 6;

  // Looks at the running scene; nullopt while there is no board (no "A*", camera or player).
  static std::optional<BoardView> Read();
  // Only whether the character is walking a path, which is cheap to see every frame.
  static bool CharacterWalking();
  // Whether the cell lies on a board column and wholly on screen.
  bool OnScreen(Cell cell) const;
  // Whether a block's cell may lie there while a finger holds the block by another cell: on a
  // board column, not above the screen (the top of the band of controls over the view, if
  // any) and at most kRowsBelowView below it. The camera climbs
  // with the character, so the blocks it leaves behind show only their upper cells.
  bool Draggable(Cell cell) const;
  static constexpr float kRowsBelowView = 3.5f;
  // Where a finger presses a cell centred at `cell`: its centre, or its part in view when the
  // view's lower or upper edge cuts it; nullopt when too little of it shows.
  std::optional<Vector2> PressPoint(Vector2 cell) const;
};

}  // namespace floe
