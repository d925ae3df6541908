#include "board/BlockLook.h"

#include "board/IceBlock.h"
#include "platform/scene/GameObject.h"

namespace floe {

void BlockLook::LateUpdate() {
  auto* block = gameObject().GetComponent<IceBlock>();
  if (!block || !block->HasSnapped()) return;
  Show(true);
  SetEnabled(false);  // a snapped block never floats again
}

void BlockLook::Show(bool fixed) {
  fixed_ = fixed;
  for (auto& cell : cells)
    if (cell) cell->sprite = fixed ? fixedSprite : freeSprite;
  for (auto& shadow : shadows)
    if (shadow) shadow->SetEnabled(!fixed);
}

}  // namespace floe
