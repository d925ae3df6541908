#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace floe {

template <class Signature>
class Event;

// A class-wide list of handlers, each a (target object, method) pair, kept in subscription
// order; the same pair may appear more than once. Subscribing and unsubscribing build a new
// list and install it in place of the old by compare-and-swap, so a raise always calls one
// whole list: a handler that subscribes or unsubscribes during a raise changes later raises
// only. A handler subscribed with a shared pointer shares ownership of its target.
template <class... Args>
class Event<void(Args...)> {
 public:
  Event() : list_(std::make_shared<const List>()) {}

  template <class T>
  void Subscribe(T& target, void (T::*method)(Args...)) {
    Add(MakeHandler(&target, method, nullptr));
  }
  template <class T>
  void Subscribe(const std::shared_ptr<T>& target, void (T::*method)(Args...)) {
    Add(MakeHandler(target.get(), method, target));
  }
  // Takes out the last occurrence of the pair; a pair that is not there changes nothing.
  template <class T>
  void Unsubscribe(const T& target, void (T::*method)(Args...)) {
    Key key = KeyOf(&target, method);
    Replace([&key](const List& old) {
      List next = old;
      for (auto it = next.rbegin(); it != next.rend(); ++it) {
        if (it->key == key) {
          next.erase(std::next(it).base());
          break;
        }
      }
      return next;
    });
  }

  void Raise(Args... args) const {
    std::shared_ptr<const List> handlers = list_.load();
    for (const Handler& h : *handlers) h.call(args...);
  }

  std::size_t HandlerCount() const { return list_.load()->size(); }
  // Drops every handler (and the targets it shares), as when the program ends.
  void Clear() { list_.store(std::make_shared<const List>()); }

 private:
  struct Key {
    const void* target;
    std::type_index methodType;
    std::shared_ptr<const void> method;  // a copy of the member pointer
    bool (*sameMethod)(const void*, const void*);
    bool operator==(const Key& o) const {
      return target == o.target && methodType == o.methodType &&
             sameMethod(method.get(), o.method.get());
    }
  };
  struct Handler {
    Key key;
    std::shared_ptr<void> keepAlive;
    std::function<void(Args...)> call;
  };
  using List = std::vector<Handler>;

  template <class T, class M>
  static Key KeyOf(const T* target, M method) {
    return {static_cast<const void*>(target), typeid(M), std::make_shared<const M>(method),
            [](const void* a, const void* b) {
              return *static_cast<const M*>(a) == *static_cast<const M*>(b);
            }};
  }
  template <class T>
  static Handler MakeHandler(T* target, void (T::*method)(Args...), std::shared_ptr<void> owner) {
    return {KeyOf(static_cast<const T*>(target), method), std::move(owner),
            [target, method](Args... args) { (target->*method)(args...); }};
  }

  void Add(Handler handler) {
    Replace([&handler](const List& old) {
      List next = old;
      next.push_back(handler);
      return next;
    });
  }

  template <class Change>
  void Replace(Change change) {
    std::shared_ptr<const List> old = list_.load();
    std::shared_ptr<const List> next;
    do {
      next = std::make_shared<const List>(change(*old));
    } while (!list_.compare_exchange_weak(old, next));
  }

  std::atomic<std::shared_ptr<const List>> list_;
};

}  // namespace floe
