#include "board/BlockTouchArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/Collider2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace floe {

namespace {
bool IsFreeBlock(const GameObject* object) {
  return object && !object->IsDestroying() && object->activeInHierarchy() &&
         object->CompareTag("IceBlock");
}
}  // namespace

bool BlockTouchArea::OnCell(const GameObject& cell, Vector2 point) {
  Vector2 d = point - cell.transform.position().xy();
  // Into the cell's own axes: a block turns by quarters, but a turned square is still a square.
  float radians = -cell.transform.rotation() * 3.14159265f / 180.0f;
  float c = std::cos(radians), s = std::sin(radians);
  float x = d.x * c - d.y * s, y = d.x * s + d.y * c;
  return std::abs(x) <= kCellHalf && std::abs(y) <= kCellHalf;
}

GameObject* BlockTouchArea::FreeBlockAt(Vector2 point, Collider2D* hit) {
  GameObject* block = hit ? hit->gameObject().parent() : nullptr;
  if (IsFreeBlock(block)) return block;
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (auto& owned : Engine::Current().objects()) {
    GameObject* candidate = owned.get();
    if (!IsFreeBlock(candidate)) continue;
    for (GameObject* cell : candidate->children()) {
      if (!OnCell(*cell, point)) continue;
      Vector2 d = point - cell->transform.position().xy();
      float distance = std::max(std::abs(d.x), std::abs(d.y));
      if (distance >= bestDistance) continue;
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}

}  // namespace floe
