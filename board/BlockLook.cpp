#include "board/BlockLook.h"

#include <algorithm>

#include "board/IceBlock.h"
#include "platform/scene/GameObject.h"
#include "run/IceBlockLife.h"

namespace floe {

void BlockLook::LateUpdate() {
  auto* block = gameObject().GetComponent<IceBlock>();
  if (!block || !block->HasSnapped()) return;
  if (!fixed_) Show(true);  // a snapped block never floats again
  ShowMelting();
}

std::string BlockLook::MeltingSprite(int health, int maxHealth) const {
  if (meltingSprites.empty() || maxHealth <= 0) return fixedSprite;
  auto stages = static_cast<int>(meltingSprites.size());
  // Full health shows the first picture; each further stage covers an equal share of the rest.
  int lost = maxHealth - std::clamp(health, 0, maxHealth);
  int stage = std::min(stages - 1, lost * stages / maxHealth);
  return meltingSprites[static_cast<std::size_t>(stage)];
}

void BlockLook::ShowMelting() {
  auto* life = gameObject().GetComponent<IceBlockLife>();
  if (!life) return;
  std::string sprite = MeltingSprite(life->currentHealth, life->maxHealth);
  for (auto& cell : cells)
    if (cell) cell->sprite = sprite;
}

void BlockLook::Show(bool fixed) {
  fixed_ = fixed;
  for (auto& cell : cells)
    if (cell) cell->sprite = fixed ? fixedSprite : freeSprite;
  for (auto& shadow : shadows)
    if (shadow) shadow->SetEnabled(!fixed);
}

}  // namespace floe
