#include "character/PlayerFactory.h"

#include "board/Layers.h"
#include "character/CharacterController.h"
#include "character/CharacterMotion.h"
#include "character/CharacterSelection.h"
#include "character/WalkAnimation.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace floe {

GameObject& CreatePlayer(Vector2 at, float movementSpeed) {
  GameObject& player = GameObject::Create("Player");
  player.tag = "Player";
  player.layer = Layers::kPlayer;
  player.transform.SetPosition({at.x, at.y, 0});
  player.AddComponent<SpriteRenderer>("penguin_idle.svg", Vector2{1, 1}, SortingOrder::kPlayer);
  player.AddComponent<WalkAnimation>();
  player.AddComponent<CharacterSelection>().UseDrawnLooks();
  auto& body = player.AddComponent<Rigidbody2D>();
  body.freezeRotation = true;
  body.neverSleep = true;  // a pickup that arrives while the character stands still is taken
  auto& trigger = player.AddComponent<CircleCollider2D>();
  trigger.SetRadius(0.3f);
  trigger.isTrigger = true;
  auto& character = player.AddComponent<CharacterController>();
  character.movementSpeed = movementSpeed;
  character.layerMask = LayerBit(Layers::kIce);
  character.walkingSoundClip = AudioClip::Load("footstep");
  character.losingAudio = AudioClip::Load("lose");
  player.AddComponent<CharacterMotion>();
  return player;
}

}  // namespace floe
