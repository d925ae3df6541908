#include "board/BoardLayout.h"

namespace floe {

BoardLayout BoardLayout::MovedTo(BoardCell newOrigin) const {
  BoardLayout moved = *this;
  int dx = newOrigin.x - origin.x, dy = newOrigin.y - origin.y;
  auto shift = [dx, dy](BoardCell& cell) {
    cell.x += dx;
    cell.y += dy;
  };
  moved.origin = newOrigin;
  for (BoardCell& cell : moved.fixedCells) shift(cell);
  if (moved.playerStart) shift(*moved.playerStart);
  for (FreeBlock& block : moved.freeBlocks) {
    for (BoardCell& cell : block.cells) shift(cell);
    shift(block.pivot);
  }
  for (PickupAt& pickup : moved.pickups) shift(pickup.cell);
  for (HazardAt& hazard : moved.hazards) shift(hazard.cell);
  if (moved.endLineY) *moved.endLineY += dy;
  if (moved.unlockEndlessY) *moved.unlockEndlessY += dy;
  for (auto& [digit, cell] : moved.markers) shift(cell);
  return moved;
}

}  // namespace floe
