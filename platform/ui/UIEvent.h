#pragma once
#include <functional>
#include <vector>

namespace floe {

// A list of handlers a control calls, which game code can clear and add to (a button's click
// handlers are replaced when a panel is reused for another purpose).
template <class... Args>
class UIEvent {
 public:
  using Handler = std::function<void(Args...)>;
  void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAllListeners() { handlers_.clear(); }
  std::size_t listenerCount() const { return handlers_.size(); }
  // Calls every handler in the order added. A handler may change the list: the call goes to
  // the handlers there were when it began.
  void Invoke(Args... args) const {
    std::vector<Handler> now = handlers_;
    for (auto& h : now) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace floe
