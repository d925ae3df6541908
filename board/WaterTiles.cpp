#include "board/WaterTiles.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace floe {

SpriteRenderer& WaterTiles::Tile(std::size_t index) {
  while (tiles_.size() <= index) {
    GameObject& tile = GameObject::Create("WaterTile", &gameObject());
    tiles_.emplace_back(
        tile.AddComponent<SpriteRenderer>("water.svg", Vector2{tileSize, tileSize}, sortingOrder));
  }
  return *tiles_[index];
}

void WaterTiles::Cover() {
  Camera* camera = Camera::main();
  if (!camera) return;
  // One tile more on every side, so a camera that moves after this still sees water.
  Vector2 lo = camera->viewMin(), hi = camera->viewMax();
  int firstX = static_cast<int>(std::floor(lo.x / tileSize)) - 1;
  int firstY = static_cast<int>(std::floor(lo.y / tileSize)) - 1;
  int lastX = static_cast<int>(std::floor(hi.x / tileSize)) + 1;
  int lastY = static_cast<int>(std::floor(hi.y / tileSize)) + 1;
  std::size_t used = 0;
  for (int y = firstY; y <= lastY; ++y)
    for (int x = firstX; x <= lastX; ++x) {
      SpriteRenderer& tile = Tile(used++);
      tile.SetEnabled(true);
      Vector3 at{(static_cast<float>(x) + 0.5f) * tileSize,
                 (static_cast<float>(y) + 0.5f) * tileSize, 1};
      // Unmoved tiles are left alone: a moved transform makes physics look at the scene again.
      if (!(tile.transform().position() == at)) tile.transform().SetPosition(at);
    }
  for (std::size_t i = used; i < tiles_.size(); ++i)
    if (tiles_[i]) tiles_[i]->SetEnabled(false);
}

}  // namespace floe
