#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace floe {

// An event of the mobile services that any number of owners subscribe to (a component passes
// `this`). Raising it calls every handler that is subscribed at that moment, in subscription
// order. Handlers may subscribe or unsubscribe (themselves or others) while it is being
// delivered: a handler removed during delivery is not called any more, one added during
// delivery first hears the next raise.
template <class... Args>
class ServiceEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(const void* owner, Handler handler) {
    entries_.push_back({nextId_++, owner, std::move(handler), false});
  }

  // Removes every handler of `owner`.
  void Unsubscribe(const void* owner) {
    for (auto& e : entries_)
      if (e.owner == owner) e.removed = true;
    Compact();
  }

  bool IsSubscribed(const void* owner) const {
    for (auto& e : entries_)
      if (e.owner == owner && !e.removed) return true;
    return false;
  }

  std::size_t subscriberCount() const {
    std::size_t n = 0;
    for (auto& e : entries_) n += e.removed ? 0 : 1;
    return n;
  }

  void Raise(Args... args) {
    const std::uint64_t lastId = nextId_;  // handlers added from here on wait for the next raise
    ++raising_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].removed || entries_[i].id >= lastId) continue;
      Handler handler = entries_[i].handler;  // the entry may move if a handler subscribes
      handler(args...);
    }
    --raising_;
    Compact();
  }

 private:
  struct Entry {
    std::uint64_t id;
    const void* owner;
    Handler handler;
    bool removed;
  };

  // Entries are only erased when no delivery is walking the list.
  void Compact() {
    if (raising_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  }

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 0;
  int raising_ = 0;
};

}  // namespace floe
