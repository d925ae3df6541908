/*
 * Spawns a sprite object, then drives its draw pose and alpha from its age until the object
 * destroys itself.
 */
#include "run/EffectPulse.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "run/MotionSetting.h"

namespace floe {

GameObject* EffectPulse::Play(const Look& look, Vector2 at) {
  if (MotionSetting::Reduced()) return nullptr;
  GameObject& effect = GameObject::Create("Effect " + look.sprite);
  effect.transform.SetPosition({at.x, at.y, 0});
  auto& sprite = effect.AddComponent<SpriteRenderer>(look.sprite, look.size, look.order);
  sprite.color.a = look.alpha;
  sprite.drawPose.pivot = at;
  effect.AddComponent<EffectPulse>().look = look;
  return &effect;
}

void EffectPulse::Update() {
  age_ += Time::deltaTime();
  float u = Mathf::Clamp01(age_ / look.seconds);
  if (auto* sprite = gameObject().GetComponent<SpriteRenderer>()) {
    // Fast at first, slowing as it spreads: the way a ring on water runs out.
    float spread = 1 - (1 - u) * (1 - u);
    // With toScale 1.8, half the life gives spread 0.75 and scale 1.6, while alpha, fading evenly,
    // is at half its start.
    float scale = 1 + (look.toScale - 1) * spread;
    sprite->drawPose.scale = {scale, scale};
    sprite->drawPose.degrees = look.degrees * spread;
    sprite->color.a = look.alpha * (1 - u);
  }
  // Outside the sprite check, so the object goes even if its sprite is missing.
  if (u >= 1) GameObject::Destroy(&gameObject());
}

}  // namespace floe
