/*
 * Holds calls until a later frame and drops those whose owner has gone: Run(8) makes a call posted
 * in frame 7, Run(7) leaves it.
 */
#include "platform/scene/DeferredCallbacks.h"

#include "platform/scene/GameObject.h"

namespace floe {

bool CallbackOwner::Alive() const {
  if (!given_) return true;
  Object* owner = owner_.get();
  if (!owner || owner->IsDestroying()) return false;
  auto* component = dynamic_cast<Component*>(owner);
  // Engine::MarkForDestroy marks an object but not its components, so both are asked.
  return !component || !component->gameObject().IsDestroying();
}

void DeferredCallbacks::Post(std::int64_t frame, CallbackOwner owner, std::function<void()> call) {
  calls_.push_back({frame, std::move(owner), std::move(call)});
}

void DeferredCallbacks::Run(std::int64_t frame) {
  std::vector<Call> due, later;
  for (auto& c : calls_) (c.frame < frame ? due : later).push_back(std::move(c));
  calls_ = std::move(later);
  for (auto& c : due)
    if (c.owner.Alive()) c.call();
}

}  // namespace floe
