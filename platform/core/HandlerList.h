#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace floe {

// What a raise does with a handler that is removed while the raise is under way.
enum class RemovedDuringRaise {
  StillCalled,  // the raise calls the handlers there were when it began (UI controls)
  NotCalled,    // a removed handler is not called any more (the mobile services' events)
};

// The one list of handlers behind the engine's events. Handlers are called in the order they
// were added; each may belong to an owner (any address, usually the subscribing component) by
// which it is removed. A handler added during a raise first hears the next raise, and a raise
// from inside a handler reaches the others once; what happens to a handler removed during a
// raise is the list's rule.
template <RemovedDuringRaise rule, class... Args>
class HandlerList {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(const void* owner, Handler handler) {
    entries_.push_back({nextId_++, owner, std::move(handler), false});
  }
  // Removes every handler of `owner`.
  void Remove(const void* owner) {
    for (auto& e : entries_)
      if (e.owner == owner) e.removed = true;
    Compact();
  }
  void RemoveAll() {
    for (auto& e : entries_) e.removed = true;
    Compact();
  }
  bool Has(const void* owner) const {
    for (auto& e : entries_)
      if (e.owner == owner && !e.removed) return true;
    return false;
  }
  std::size_t size() const {
    std::size_t n = 0;
    for (auto& e : entries_) n += e.removed ? 0 : 1;
    return n;
  }

  void Raise(Args... args) {
    const std::uint64_t lastId = nextId_;  // handlers added from here on wait for the next raise
    std::vector<bool> liveAtStart;
    if constexpr (rule == RemovedDuringRaise::StillCalled)
      for (auto& e : entries_) liveAtStart.push_back(!e.removed);
    ++raising_;
    for (std::size_t i = 0; i < entries_.size() && entries_[i].id < lastId; ++i) {
      bool live = rule == RemovedDuringRaise::StillCalled ? liveAtStart[i] : !entries_[i].removed;
      if (!live) continue;
      Handler handler = entries_[i].handler;  // the entry may move if a handler adds another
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
  // Entries are erased only when no raise is walking the list, so indexes stay put meanwhile.
  void Compact() {
    if (raising_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  }

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 0;
  int raising_ = 0;
};

}  // namespace floe
