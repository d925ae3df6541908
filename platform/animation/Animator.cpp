#include "platform/animation/Animator.h"

#include <cmath>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/UIImage.h"

namespace floe {
namespace {
constexpr float kTimeEpsilon = 1e-5f;  // float frame times must not hold a state a frame longer
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  state_.clear();
  stateTime_ = 0;
}

void Animator::SetInteger(std::string_view name, int value) {
  auto it = values_.find(name);
  if (it == values_.end())
    values_.emplace(std::string(name), value);
  else
    it->second = value;
}

int Animator::GetInteger(std::string_view name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0 : it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
  SetInteger(name, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view name) const {
  return GetInteger(name) != 0;
}

bool Animator::Holds(const AnimatorCondition& c) const {
  int value = GetInteger(c.parameter);
  switch (c.mode) {
    case AnimatorCondition::Mode::Greater:
      return value > c.threshold;
    case AnimatorCondition::Mode::Less:
      return value < c.threshold;
    case AnimatorCondition::Mode::Equals:
      return value == c.threshold;
    case AnimatorCondition::Mode::NotEqual:
      return value != c.threshold;
    case AnimatorCondition::Mode::If:
      return value != 0;
    case AnimatorCondition::Mode::IfNot:
      return value == 0;
  }
  return false;
}

bool Animator::PlayedThrough(const AnimatorState& state) const {
  float length = static_cast<float>(state.frames.size()) * state.frameSeconds;
  return stateTime_ + kTimeEpsilon >= length;
}

const AnimatorTransition* Animator::DueTransition(const AnimatorState& state) const {
  for (const AnimatorTransition& t : controller_->transitions) {
    bool fromHere = t.from.empty() ? t.to != state.name : t.from == state.name;
    if (!fromHere || (t.hasExitTime && !PlayedThrough(state))) continue;
    bool all = true;
    for (const AnimatorCondition& c : t.conditions) all = all && Holds(c);
    if (all) return &t;
  }
  return nullptr;
}

void Animator::Enter(const AnimatorState& state) {
  state_ = state.name;
  stateTime_ = 0;
  // A behaviour may replace the controller or destroy the object: work on copies.
  auto behaviours = state.onEnter;
  for (auto& behaviour : behaviours) behaviour(*this);
}

void Animator::ShowFrame(const AnimatorState& state) {
  if (state.frames.empty()) return;
  auto count = static_cast<long>(state.frames.size());
  long index = state.frameSeconds > 0
                   ? static_cast<long>(std::floor((stateTime_ + kTimeEpsilon) / state.frameSeconds))
                   : 0;
  index = state.loop ? index % count : std::min(index, count - 1);
  const std::string& sprite = state.frames[static_cast<std::size_t>(index)];
  if (auto* drawn = gameObject().GetComponent<SpriteRenderer>())
    drawn->sprite = sprite;
  else if (auto* image = gameObject().GetComponent<UIImage>())
    image->sprite = sprite;
}

void Animator::Update() {
  auto controller = controller_;  // kept alive while a behaviour replaces it
  if (!controller || controller->states.empty()) return;
  const AnimatorState* state = controller->Find(state_);
  if (state) {
    stateTime_ += Time::deltaTime();
  } else {
    Enter(controller->states.front());
  }
  if (controller_ != controller) return;
  state = controller->Find(state_);
  if (!state) return;
  if (const AnimatorTransition* t = DueTransition(*state))
    if (const AnimatorState* next = controller->Find(t->to)) Enter(*next);
  if (controller_ != controller) return;
  if ((state = controller->Find(state_))) ShowFrame(*state);
}

}  // namespace floe
