#pragma once
#include "platform/core/HandlerList.h"

namespace floe {

// A list of handlers a control calls, which game code can clear and add to (a button's click
// handlers are replaced when a panel is reused for another purpose). A call goes to the handlers
// there were when it began, even if one of them changes the list.
template <class... Args>
class UIEvent {
 public:
  using Handler = typename HandlerList<RemovedDuringRaise::StillCalled, Args...>::Handler;
  void AddListener(Handler handler) { handlers_.Add(nullptr, std::move(handler)); }
  void RemoveAllListeners() { handlers_.RemoveAll(); }
  std::size_t listenerCount() const { return handlers_.size(); }
  void Invoke(Args... args) { handlers_.Raise(args...); }

 private:
  HandlerList<RemovedDuringRaise::StillCalled, Args...> handlers_;
};

}  // namespace floe
