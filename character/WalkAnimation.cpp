/*
 * Swaps the renderer's picture by elapsed time, so enabling and disabling the component is what
 * starts and stops the walk.
 */
#include "character/WalkAnimation.h"

#include <cmath>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace floe {

void WalkAnimation::OnEnable() {
  elapsed_ = 0;
}

void WalkAnimation::OnDisable() {
  Show(idleSprite);
}

void WalkAnimation::Update() {
  // An empty list would make the modulo below divide by zero.
  if (walkSprites.empty()) return;
  elapsed_ += Time::deltaTime();
  // At 8 frames per second, 0.6 s gives floor(4.8) = 4, and with four pictures 4 % 4 wraps to the
  // first.
  auto frame = static_cast<std::size_t>(std::floor(elapsed_ * framesPerSecond));
  Show(walkSprites[frame % walkSprites.size()]);
}

void WalkAnimation::SetCycle(const WalkCycle& cycle) {
  idleSprite = cycle.idle;
  walkSprites = cycle.frames;
  if (!isActiveAndEnabled()) Show(idleSprite);
}

void WalkAnimation::Show(const std::string& sprite) {
  if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

}  // namespace floe
