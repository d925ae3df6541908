#pragma once
#include <string>
#include <vector>

#include "board/IDestructable.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace floe {

class SpriteRenderer;

// A rock-like obstacle lying on a block cell: the cell under it is tagged "Obstacle" (not
// walkable) until a bomb destroys the obstacle. The obstacle then stays with its broken look.
class ObstacleScript : public Component, public IDestructable {
 public:
  ObstacleScript();

  LayerMask layerMask = 0;  // the cell under it, never the obstacle itself
  std::vector<std::string> obstacleSprites;
  std::vector<std::string> obstacleDestroyedSprites;  // same order as obstacleSprites
  int index = 0;
  Ref<GameObject> astar;

  void Start() override;
  void DestroySelf() override;
  void ChangeSprite();

 private:
  GameObject* Probe() const;
  void Show(const std::vector<std::string>& sprites);
};

}  // namespace floe
