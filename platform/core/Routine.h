#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace floe {

// Awaitables of a timed routine. Both follow game time: while the time scale is 0 no routine
// is resumed.
struct WaitForSeconds {
  float seconds;
};
struct NextFrame {};

// A timed routine: a C++20 coroutine started by Component::StartCoroutine and resumed by the
// engine once per frame when its wait is over.
class Routine {
 public:
  struct promise_type {
    enum class Wait { None, Seconds, Frame };
    Wait wait = Wait::None;
    float seconds = 0;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    std::suspend_always await_transform(WaitForSeconds w) {
      wait = Wait::Seconds;
      seconds = w.seconds;
      return {};
    }
    std::suspend_always await_transform(NextFrame) {
      wait = Wait::Frame;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  // Runs the routine up to its next wait; returns false when it has finished.
  bool Resume() {
    if (done()) return false;
    handle_.promise().wait = promise_type::Wait::None;
    handle_.resume();
    return !handle_.done();
  }
  const promise_type& promise() const { return handle_.promise(); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace floe
