#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace floe {

// Keeps a band of four water tiles (its object's first four children) under the view: as the
// character climbs, the lowest tile moves to the top of the stack.
class WaterController : public Component {
 public:
  static constexpr std::size_t kTiles = 4;

  Ref<GameObject> player;         // "Player"
  std::vector<Transform*> water;  // the tiles, children of this object, in child order
  float ySize = 13.359f;
  float currentDistance = 2;
  int counter = 0;
  float offset = 0;

  // Logs why and stays idle when the object has fewer than four tiles.
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool ready_ = false;
};

}  // namespace floe
