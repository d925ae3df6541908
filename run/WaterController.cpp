#include "run/WaterController.h"

#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"

namespace floe {

void WaterController::Awake() {
  player = GameObject::Find("Player");
  water.clear();
  for (GameObject* child : gameObject().children()) water.push_back(&child->transform);
  ready_ = water.size() >= kTiles;
  if (!ready_)
    Debug::LogError("The water needs four tiles, it has " + std::to_string(water.size()));
}

void WaterController::Start() {
  if (player) offset = player->transform.position().y - transform().position().y;
}

void WaterController::Update() {
  if (!ready_ || !player) return;
  float y = player->transform.position().y;
  if (y - currentDistance + offset < ySize) return;
  Transform& tile = *water[static_cast<std::size_t>(counter)];
  Vector3 at = tile.position();
  tile.SetPosition({at.x, at.y + kTiles * ySize, at.z});
  currentDistance += ySize;
  counter = (counter + 1) % static_cast<int>(kTiles);
}

}  // namespace floe
