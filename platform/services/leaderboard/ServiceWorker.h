#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace floe {

// One background thread that runs the jobs posted to it in order, so that calls which may
// wait on the network never hold up a frame. Jobs must not touch the engine: they hand their
// results back to the main thread themselves. When the worker is destroyed it keeps running
// the jobs already posted for at most `drainTime` (scores reported just before the game quits
// still go out), then drops the rest.
class ServiceWorker {
 public:
  explicit ServiceWorker(std::chrono::milliseconds drainTime);
  ~ServiceWorker();
  ServiceWorker(const ServiceWorker&) = delete;
  ServiceWorker& operator=(const ServiceWorker&) = delete;

  void Post(std::function<void()> job);
  // Blocks until every job posted so far has run, or `limit` has passed; true when they have.
  // For tests and the shutdown.
  bool WaitIdle(std::chrono::milliseconds limit);

 private:
  void Loop();

  std::chrono::milliseconds drainTime_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace floe
