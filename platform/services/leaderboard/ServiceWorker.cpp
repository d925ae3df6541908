#include "platform/services/leaderboard/ServiceWorker.h"

#include <pthread.h>
#include <signal.h>

namespace floe {

ServiceWorker::ServiceWorker(std::chrono::milliseconds drainTime)
    : drainTime_(drainTime), thread_([this] { Loop(); }) {}

ServiceWorker::~ServiceWorker() {
  WaitIdle(drainTime_);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  changed_.notify_all();
  thread_.join();
}

void ServiceWorker::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  changed_.notify_all();
}

bool ServiceWorker::WaitIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [this] { return jobs_.empty() && !busy_; });
}

void ServiceWorker::Loop() {
  // A server that closes its end must fail a write with an error, not end the game: the
  // broken-pipe signal is held back on this thread.
  sigset_t brokenPipe;
  sigemptyset(&brokenPipe);
  sigaddset(&brokenPipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    job();
    job = nullptr;  // what it captured goes on this thread, before the worker says it is idle
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace floe
