#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Object.h"

namespace floe {

// The object a service callback belongs to, usually the component that asked. A callback with
// an owner is dropped once the owner is destroyed or marked for destruction, so an answer that
// comes late never reaches a component of an unloaded scene. Without an owner it always runs.
class CallbackOwner {
 public:
  CallbackOwner() = default;
  CallbackOwner(Object* owner) : given_(owner != nullptr), owner_(owner) {}  // NOLINT
  bool Alive() const;

 private:
  bool given_ = false;
  Ref<Object> owner_;
};

// Answers of the services that come "later": each posted call runs once, in the first frame
// after the one it was posted in, in the order posted.
class DeferredCallbacks {
 public:
  void Post(std::int64_t frame, CallbackOwner owner, std::function<void()> call);
  // Runs the calls posted before `frame`; calls posted while they run wait for a later frame.
  void Run(std::int64_t frame);
  std::size_t pendingCount() const { return calls_.size(); }

 private:
  struct Call {
    std::int64_t frame;
    CallbackOwner owner;
    std::function<void()> call;
  };
  std::vector<Call> calls_;
};

}  // namespace floe
