#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace floe {

// Open water under the whole view: tiles of the water picture laid on a fixed world grid
// around the main camera's view, moved along as the camera climbs or the window changes
// shape. The waves stay put in the world while the view slides over them.
class WaterTiles : public Component {
 public:
  float tileSize = 5;  // world units per tile
  int sortingOrder = 0;

  void Start() override { Cover(); }
  void LateUpdate() override { Cover(); }

  std::size_t tileCount() const { return tiles_.size(); }

 private:
  void Cover();
  SpriteRenderer& Tile(std::size_t index);

  std::vector<Ref<SpriteRenderer>> tiles_;
};

}  // namespace floe
