/*
 * Queues file writes by key, runs them one at a time on a lazily started thread, and hands the
 * results back to the thread that submits. A job moves from queue_ to current_ to finished_, with
 * mutex_ guarding each move, and Deliver then calls its `done`. The write and the callbacks run
 * without the lock, so a slow disk does not block Submit or Latest.
 */
#include "platform/scene/BackgroundWriter.h"

#include <algorithm>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "platform/scene/Engine.h"

namespace floe {

BackgroundWriter::BackgroundWriter() = default;

BackgroundWriter::~BackgroundWriter() {
  Wait();
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so that Run cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool BackgroundWriter::Threaded() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return false;
#else
  return true;
#endif
}

void BackgroundWriter::Submit(const std::string& key, std::vector<uint8_t> bytes, Write write,
                              Done done) {
  // Comes before the lock is taken, because Deliver locks the same mutex and its callbacks may
  // call Submit.
  Deliver();
  if (!Threaded()) {
    Job job{key, std::move(bytes), std::nullopt, std::move(write), std::move(done), {}};
    job.outcome = job.write(job.bytes, nullptr);
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(job));
    return;
  }
  {
    std::lock_guard lock(mutex_);
    auto older =
        std::find_if(queue_.begin(), queue_.end(), [&](const Job& job) { return job.key == key; });
    if (older != queue_.end()) {
      // The newer save keeps the older one's place in the queue. If A, B and C are submitted
      // before the write begins, C is written with B as `replaced`, and A is forgotten.
      older->replaced = std::move(older->bytes);
      older->bytes = std::move(bytes);
      older->write = std::move(write);
      older->done = std::move(done);
      ++replaced_;
    } else {
      queue_.push_back(
          Job{key, std::move(bytes), std::nullopt, std::move(write), std::move(done), {}});
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

// On Linux the nice value belongs to a single thread, so the game's thread keeps its own.
void BackgroundWriter::Run() {
#ifdef __linux__
  // Below the game's thread: a woken writer must not take the processor from a frame.
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kNiceness);
#endif
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, nothing left
    // Held in current_ during the unlocked write, so that Latest still finds its bytes and Wait
    // does not take the writer for idle.
    current_ = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    const std::vector<uint8_t>* replaced = current_->replaced ? &*current_->replaced : nullptr;
    Outcome outcome = current_->write(current_->bytes, replaced);
    lock.lock();
    current_->outcome = std::move(outcome);
    finished_.push_back(std::move(*current_));
    current_.reset();
    idle_.notify_all();
  }
}

// Searches from newest to oldest: waiting, being written, then written but unreported. The result
// is a copy, so it stays valid when the job moves on.
std::optional<std::vector<uint8_t>> BackgroundWriter::Latest(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto matches = [&](const Job& job) { return job.key == key; };
  auto queued = std::find_if(queue_.rbegin(), queue_.rend(), matches);
  if (queued != queue_.rend()) return queued->bytes;
  if (current_ && matches(*current_)) return current_->bytes;
  auto written = std::find_if(finished_.rbegin(), finished_.rend(), matches);
  if (written != finished_.rend()) return written->bytes;
  return std::nullopt;
}

void BackgroundWriter::Wait() {
  {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !current_; });
  }
  // Called after the lock's scope ends, since Deliver takes the mutex itself.
  Deliver();
}

void BackgroundWriter::Deliver() {
  std::vector<Job> done;
  {
    std::lock_guard lock(mutex_);
    // Takes the whole batch out first, so callbacks run unlocked and may submit new writes without
    // disturbing this loop.
    done.swap(finished_);
  }
  for (const Job& job : done) job.done(job.bytes, job.outcome);
}

int BackgroundWriter::replaced() const {
  std::lock_guard lock(mutex_);
  return replaced_;
}

void BackgroundWriter::WaitForPendingWrites() {
  if (!Engine::HasCurrent()) return;
  if (auto* writer = Engine::Current().FindSystem<BackgroundWriter>()) writer->Wait();
}

}  // namespace floe
