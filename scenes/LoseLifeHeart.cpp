#include "scenes/LoseLifeHeart.h"

#include <memory>
#include <string>
#include <vector>

#include "menus/DestroySelf.h"
#include "platform/animation/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"

namespace floe::LoseLifeHeart {
namespace {
constexpr int kFrames = 5;
// Five frames in 0.45 s: the last has been seen before the scene changes at 0.5 s.
constexpr float kFrameSeconds = 0.09f;

std::shared_ptr<const AnimatorController> Controller() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "LoseLife";
    std::vector<std::string> frames;
    for (int i = 0; i < kFrames; ++i) frames.push_back("heart_break_" + std::to_string(i) + ".svg");
    c->states.emplace_back("Break", frames, kFrameSeconds, false);
    AnimatorState gone("Gone");
    gone.onEnter.push_back(DestroySelf{});
    c->states.push_back(std::move(gone));
    c->transitions.emplace_back("Break", "Gone", std::vector<AnimatorCondition>{}, true);
    return std::shared_ptr<const AnimatorController>(std::move(c));
  }();
  return controller;
}
}  // namespace

GameObject& Create(Vector3) {
  GameObject& heart = GameObject::Create("LoseLifeAnimation");
  // The heart just above the panel the way out was taken from (pause and game over are of a
  // size), its halves falling over the panel.
  heart.AddComponent<RectTransform>(Anchor::Center, Vector2{0, 500}, Vector2{260, 520});
  auto& image = heart.AddComponent<UIImage>("heart_break_0.svg");
  image.preserveAspect = true;
  image.raycastTarget = false;
  heart.AddComponent<Animator>(Controller());
  return heart;
}

}  // namespace floe::LoseLifeHeart
