#include "pickups/ConsumableObjects.h"

#include <memory>

#include "board/BoardObjects.h"
#include "board/IceBlock.h"
#include "board/Layers.h"
#include "menus/DestroySelf.h"
#include "menus/PlayExplosionSong.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"

namespace floe::ConsumableObjects {
namespace {
constexpr float kMarkerLook = 0.9f;
constexpr float kBlastSeconds = 0.45f;
constexpr float kPlacementSeconds = 0.5f;

// A marker root with one empty cell (so one preview marker) and its picture.
GameObject& MarkerRoot(const char* name, Vector3 at, const char* sprite) {
  GameObject& root = GameObject::Create(name);
  root.transform.SetPosition(at);
  root.AddComponent<SpriteRenderer>(sprite, Vector2{kMarkerLook, kMarkerLook},
                                    SortingOrder::kPlayer);
  GameObject& cell = GameObject::Create("Cell0", &root);
  cell.transform.SetPosition(at);
  return root;
}

IceBlock& MarkerBlock(GameObject& root, LayerMask probes) {
  auto& block = root.AddComponent<IceBlock>();
  block.defaultLayer = probes;
  block.rotationLayer = Layers::kRotationMask;
  block.hologram = BoardObjects::CreatePreviewMarker;
  block.allowRotation = false;
  return block;
}

std::shared_ptr<const AnimatorController> BombAnimation() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Bomb";
    c->states.emplace_back("Armed", std::vector<std::string>{"icon_bomb.svg"});
    AnimatorState blast("Explode", {"explosion.svg"}, kBlastSeconds, false);
    blast.onEnter.push_back(PlayExplosionSong{AudioClip::Load("explosion")});
    c->states.push_back(std::move(blast));
    AnimatorState gone("Gone");
    gone.onEnter.push_back(DestroySelf{});
    c->states.push_back(std::move(gone));
    c->transitions.emplace_back(
        "Armed", "Explode",
        std::vector<AnimatorCondition>{{AnimatorCondition::Mode::If, "Explode"}});
    c->transitions.emplace_back("Explode", "Gone", std::vector<AnimatorCondition>{}, true);
    return std::shared_ptr<const AnimatorController>(std::move(c));
  }();
  return controller;
}
}  // namespace

GameObject& CreateBlockPlacement(Vector3 at) {
  GameObject& puff = GameObject::Create("BlockPlacement");
  puff.transform.SetPosition(at);
  puff.AddComponent<SpriteRenderer>("block_placement.svg", Vector2{1.4f, 1.4f},
                                    SortingOrder::kMarker);
  GameObject::Destroy(&puff, kPlacementSeconds);
  return puff;
}

GameObject& CreateExtraBlockMarker(Vector3 at) {
  BoardObjects::FreeBlockSpec spec;
  spec.name = "ExtraBlock";
  spec.cells = {at.xy()};
  spec.pivot = at.xy();
  spec.allowRotation = false;
  spec.rigidBody = false;
  GameObject& root = BoardObjects::CreateFreeBlock(spec);
  auto* block = root.GetComponent<IceBlock>();
  block->isExtraBlock = true;
  block->blockPlacementTemplate = CreateBlockPlacement;
  return root;
}

GameObject& CreateBombMarker(Vector3 at) {
  GameObject& root = MarkerRoot("BombMarker", at, "icon_bomb.svg");
  MarkerBlock(root, Layers::kSnapMask).isBomb = true;
  root.AddComponent<Animator>(BombAnimation());
  return root;
}

GameObject& CreateTeleportMarker(Vector3 at) {
  GameObject& root = MarkerRoot("TeleportMarker", at, "icon_teleport.svg");
  MarkerBlock(root, LayerBit(Layers::kIce)).isTeleport = true;
  return root;
}

}  // namespace floe::ConsumableObjects
