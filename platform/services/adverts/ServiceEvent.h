#pragma once
#include "platform/core/HandlerList.h"

namespace floe {

// An event of the mobile services that any number of owners subscribe to (a component passes
// `this`). Raising it calls every handler that is subscribed at that moment, in subscription
// order. Handlers may subscribe or unsubscribe (themselves or others) while it is being
// delivered: a handler removed during delivery is not called any more, one added during
// delivery first hears the next raise.
template <class... Args>
class ServiceEvent {
 public:
  using Handler = typename HandlerList<RemovedDuringRaise::NotCalled, Args...>::Handler;
  void Subscribe(const void* owner, Handler handler) { handlers_.Add(owner, std::move(handler)); }
  // Removes every handler of `owner`.
  void Unsubscribe(const void* owner) { handlers_.Remove(owner); }
  bool IsSubscribed(const void* owner) const { return handlers_.Has(owner); }
  std::size_t subscriberCount() const { return handlers_.size(); }
  void Raise(Args... args) { handlers_.Raise(args...); }

 private:
  HandlerList<RemovedDuringRaise::NotCalled, Args...> handlers_;
};

}  // namespace floe
