#include "board/BoardBuilder.h"

#include "board/BoardObjects.h"

namespace floe {
namespace {
Vector2 At(BoardCell cell) {
  return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}
}  // namespace

BoardBuilder::Placed BoardBuilder::Place(const BoardLayout& layout) {
  Placed placed;
  for (const BoardCell& cell : layout.fixedCells)
    placed.fixedCells.push_back(&BoardObjects::CreateFixedCell(At(cell)));
  for (const auto& block : layout.freeBlocks) {
    BoardObjects::FreeBlockSpec spec;
    spec.name = std::string("IceBlock ") + block.letter;
    for (const BoardCell& cell : block.cells) spec.cells.push_back(At(cell));
    spec.pivot = At(block.pivot);
    spec.limitRotation = block.limitRotation;
    spec.allowRotation = block.allowRotation;
    placed.freeBlocks.push_back(&BoardObjects::CreateFreeBlock(spec));
  }
  return placed;
}

}  // namespace floe
