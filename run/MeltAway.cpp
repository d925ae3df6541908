#include "run/MeltAway.h"

#include <algorithm>
#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "run/EffectPulse.h"
#include "run/MotionSetting.h"

namespace floe {

namespace {
// Melt water: the palette's ice shade.
constexpr Color kMeltWater = Color::FromBytes(0x6F, 0xC3, 0xDE, 255);

void Gather(const GameObject& object, std::vector<const SpriteRenderer*>& pictures) {
  for (const SpriteRenderer* sprite : object.GetComponents<SpriteRenderer>())
    if (sprite->enabled() && !sprite->sprite.empty()) pictures.push_back(sprite);
  for (const GameObject* child : object.children()) Gather(*child, pictures);
}
}  // namespace

void MeltAway::Play(const GameObject& snow) {
  if (MotionSetting::Reduced()) return;
  std::vector<const SpriteRenderer*> pictures;
  Gather(snow, pictures);
  // The top piece melts first, the rest follow downwards.
  std::sort(pictures.begin(), pictures.end(), [](const auto* a, const auto* b) {
    return a->transform().position().y > b->transform().position().y;
  });
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const SpriteRenderer& from = *pictures[i];
    GameObject& piece = GameObject::Create("Melting " + from.sprite);
    piece.transform.SetPosition(from.transform().position());
    piece.transform.SetLocalScale(from.transform().lossyScale());
    piece.transform.SetRotation(from.transform().rotation());
    auto& copy = piece.AddComponent<SpriteRenderer>(from.sprite, from.size, from.sortingOrder());
    copy.color = from.color;
    piece.AddComponent<MeltAway>().delay = kStagger * static_cast<float>(i);
  }
}

void MeltAway::Update() {
  age_ += Time::deltaTime();
  float u = Mathf::Clamp01((age_ - delay) / kSeconds);
  auto* sprite = gameObject().GetComponent<SpriteRenderer>();
  if (!sprite) return;
  Vector3 at = transform().position();
  // Sinks onto its lower edge, as a bank of snow slumps into the sea.
  float height = 1 - (1 - kLowest) * u * u;
  sprite->drawPose.pivot = {at.x, at.y - sprite->size.y / 2};
  sprite->drawPose.scale = {1 + 0.15f * u, height};
  Color tint = sprite->color;
  tint.r = 1 + (kMeltWater.r - 1) * u;
  tint.g = 1 + (kMeltWater.g - 1) * u;
  tint.b = 1 + (kMeltWater.b - 1) * u;
  tint.a = 1 - u * u;
  sprite->color = tint;
  if (u > 0.5f && !rippled_) {
    rippled_ = true;
    EffectPulse::Play({"ripple.svg", {0.9f, 0.9f}, sprite->sortingOrder() - 1, 0.5f, 1.7f, 0.6f, 0},
                      at.xy());
  }
  if (u >= 1) GameObject::Destroy(&gameObject());
}

}  // namespace floe
