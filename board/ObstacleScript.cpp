/*
 * Claims the ice cell under an obstacle by re-tagging it at start, gives the tag back on
 * destruction, and then has the object "A*" rebuild its grid and search again. Start picks one
 * index that both picture lists share, so the broken picture belongs to the whole one shown
 * before.
 */
#include "board/ObstacleScript.h"

#include "platform/core/Random.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"

namespace floe {

ObstacleScript::ObstacleScript() {
  RegisterMessage("ChangeSprite", &ObstacleScript::ChangeSprite);
}

GameObject* ObstacleScript::Probe() const {
  Collider2D* hit = Physics2D::OverlapPoint(transform().position().xy(), layerMask);
  return hit ? &hit->bodyOwnerOrSelf() : nullptr;
}

// An empty list shows nothing rather than reading past it.
void ObstacleScript::Show(const std::vector<std::string>& sprites) {
  auto* sprite = gameObject().GetComponent<SpriteRenderer>();
  // The check also covers a destroyed list that is shorter: with index 3 and two entries the old
  // picture stays.
  if (!sprite || index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return;
  sprite->sprite = sprites[static_cast<std::size_t>(index)];
}

void ObstacleScript::Start() {
  astar = GameObject::Find("A*");
  index = obstacleSprites.empty() ? 0 : Random::Range(0, static_cast<int>(obstacleSprites.size()));
  Show(obstacleSprites);
  // A cell with any other tag is left as it is.
  if (GameObject* cell = Probe(); cell && cell->CompareTag("FixedBlock")) cell->tag = "Obstacle";
}

void ObstacleScript::DestroySelf() {
  Debug::Log("Destroyed Obstacle");
  if (GameObject* cell = Probe(); cell && cell->CompareTag("Obstacle")) cell->tag = "FixedBlock";
  // The broken obstacle stays as a picture only: no bomb can find it (and be spent on it) again.
  gameObject().tag = "Untagged";
  for (auto* collider : gameObject().GetComponents<Collider2D>()) collider->SetEnabled(false);
  Invoke("ChangeSprite", 0.5f);
  if (astar) {
    // The rebuild goes first, so the search works on a grid made after the tag came back.
    astar->SendMessage("UpdateGrid");
    astar->SendMessage("BreadthFirstSearch");
  }
}

void ObstacleScript::ChangeSprite() {
  Show(obstacleDestroyedSprites);
}

}  // namespace floe
