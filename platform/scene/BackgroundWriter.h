#pragma once
// Writes files on a thread of its own, so a frame that saves does not wait for the disk. The
// game's thread hands over the bytes and how to write them; the writer thread writes one file at
// a time in the order they were handed over, and a newer save of a file replaces an older one
// that has not begun. What each write came to is reported back on the game's thread (at the
// next frame, the next hand-over or Wait), never on the writer's.
//
// Without threads (a browser build without them) each write is done at once, on the caller's
// thread, and reported at the same point as otherwise.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/scene/EngineSystem.h"

namespace floe {

class BackgroundWriter : public EngineSystem {
 public:
  // What a write came to, as AtomicFile::Replace tells it.
  struct Outcome {
    bool written = false;
    std::string error;           // why not, when not written
    std::string backupError;     // why the old content could not be kept as the backup
    std::string backupSetAside;  // where a backup that failed its check was moved
  };
  // Runs on the writer thread: it must touch nothing the game's thread uses. `replaced` is the
  // content of the newest write of the same file that this one replaced before it began, or
  // null: the write leaves the file as writing both in turn would (its backup included), so
  // what ends on disk does not hang on the writer's timing.
  using Write =
      std::function<Outcome(std::span<const uint8_t> bytes, const std::vector<uint8_t>* replaced)>;
  // Runs on the game's thread with the bytes of the write and what it came to.
  using Done = std::function<void(std::span<const uint8_t> bytes, const Outcome& outcome)>;

  BackgroundWriter();
  // Writes and reports what is still pending, then stops the thread.
  ~BackgroundWriter() override;
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Hands over a write of the file `key`. A pending write of the same file that has not begun
  // is replaced, so it is neither written nor reported.
  void Submit(const std::string& key, std::vector<uint8_t> bytes, Write write, Done done);
  // The bytes of the newest write of `key` not yet reported: what the file holds once the
  // writer is done with it. Nothing when no write of it is pending.
  std::optional<std::vector<uint8_t>> Latest(const std::string& key) const;
  // Blocks until every write handed over has been done, then reports them.
  void Wait();
  // Reports the writes done since the last report.
  void Deliver();

  void BeginFrame(float /*unscaledDeltaSeconds*/) override { Deliver(); }

  // Waits for every write handed over so far, when anything was ever handed over.
  static void WaitForPendingWrites();

  // How many writes were replaced before they began, over the writer's life (for tests).
  int replaced() const;

 private:
  struct Job {
    std::string key;
    std::vector<uint8_t> bytes;
    std::optional<std::vector<uint8_t>> replaced;
    Write write;
    Done done;
    Outcome outcome;
  };
  void Run();
  static bool Threaded();
  // The writer thread's nice value, above the game's: saves wait for a free processor.
  static constexpr int kNiceness = 10;

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a job came, or the writer is stopping
  std::condition_variable idle_;  // a job is done
  std::deque<Job> queue_;         // handed over, not begun
  std::optional<Job> current_;    // being written
  std::vector<Job> finished_;     // written, not yet reported
  int replaced_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // started with the first job
};

}  // namespace floe
