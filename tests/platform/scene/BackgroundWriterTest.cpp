// The writer thread: writes happen off the caller's thread, one at a time, in the order handed
// over; a newer write of a file replaces one not yet begun; what each came to is reported on
// the caller's thread; what the writer still holds is what a read sees; nothing handed over is
// lost when the writer goes.

#include "platform/scene/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace floe {
namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

std::string Text(std::span<const uint8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

// Records the writes in the order the writer thread does them; a write of "gate" waits until
// the test opens it, so the test can hand over more while the writer is busy.
class Recorder {
 public:
  BackgroundWriter::Write Write() {
    return [this](std::span<const uint8_t> bytes, const std::vector<uint8_t>* replaced) {
      std::unique_lock lock(mutex_);
      if (replaced) replacedContent_.push_back(Text(*replaced));
      if (Text(bytes) == "gate") {
        gateReached_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
      }
      written_.push_back(Text(bytes));
      threads_.push_back(std::this_thread::get_id());
      BackgroundWriter::Outcome outcome;
      outcome.written = Text(bytes) != "fails";
      outcome.error = "refused";
      return outcome;
    };
  }
  BackgroundWriter::Done Done() {
    return [this](std::span<const uint8_t> bytes, const BackgroundWriter::Outcome& outcome) {
      reported_.push_back(Text(bytes) + (outcome.written ? "" : ":" + outcome.error));
      reportThreads_.push_back(std::this_thread::get_id());
    };
  }
  void AwaitGate() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return gateReached_; });
  }
  void OpenGate() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  std::vector<std::string> written() {
    std::lock_guard lock(mutex_);
    return written_;
  }
  std::vector<std::string> replacedContent() {
    std::lock_guard lock(mutex_);
    return replacedContent_;
  }

  std::vector<std::string> reported_;
  std::vector<std::thread::id> reportThreads_;
  std::vector<std::thread::id> threads_;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool gateReached_ = false, open_ = false;
  std::vector<std::string> written_;
  std::vector<std::string> replacedContent_;  // what each write was told it replaced
};

TEST(BackgroundWriterTest, ANewerWriteOfAFileReplacesOneNotBegunAndTheRestKeepTheirOrder) {
  Recorder recorder;
  BackgroundWriter writer;
  writer.Submit("x", Bytes("gate"), recorder.Write(), recorder.Done());
  recorder.AwaitGate();
  writer.Submit("a", Bytes("a1"), recorder.Write(), recorder.Done());
  writer.Submit("b", Bytes("b1"), recorder.Write(), recorder.Done());
  writer.Submit("a", Bytes("a2"), recorder.Write(), recorder.Done());
  writer.Submit("x", Bytes("x2"), recorder.Write(), recorder.Done());  // "gate" has begun
  EXPECT_EQ(*writer.Latest("a"), Bytes("a2")) << "a read sees the newest content handed over";
  EXPECT_EQ(*writer.Latest("x"), Bytes("x2"));
  EXPECT_FALSE(writer.Latest("c").has_value());
  EXPECT_TRUE(recorder.reported_.empty()) << "nothing is reported before it is written";
  recorder.OpenGate();
  writer.Wait();
  EXPECT_EQ(recorder.written(), (std::vector<std::string>{"gate", "a2", "b1", "x2"}));
  EXPECT_EQ(recorder.reported_, (std::vector<std::string>{"gate", "a2", "b1", "x2"}));
  EXPECT_EQ(writer.replaced(), 1);
  EXPECT_EQ(recorder.replacedContent(), (std::vector<std::string>{"a1"}))
      << "the write that replaced another knows what it replaced";
  EXPECT_FALSE(writer.Latest("a").has_value()) << "reported writes are the files' business";
  for (auto id : recorder.threads_) EXPECT_NE(id, std::this_thread::get_id());
  for (auto id : recorder.reportThreads_) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(BackgroundWriterTest, AFailedWriteIsReportedWithItsErrorAtTheNextFrame) {
  Recorder recorder;
  BackgroundWriter writer;
  writer.Submit("a", Bytes("fails"), recorder.Write(), recorder.Done());
  while (recorder.written().empty()) std::this_thread::yield();
  EXPECT_EQ(*writer.Latest("a"), Bytes("fails")) << "written, not yet reported";
  writer.BeginFrame(0.016f);
  EXPECT_EQ(recorder.reported_, (std::vector<std::string>{"fails:refused"}));
}

TEST(BackgroundWriterTest, WritesStillPendingAreDoneAndReportedWhenTheWriterGoes) {
  Recorder recorder;
  {
    BackgroundWriter writer;
    writer.Submit("x", Bytes("gate"), recorder.Write(), recorder.Done());
    recorder.AwaitGate();
    writer.Submit("a", Bytes("a1"), recorder.Write(), recorder.Done());
    recorder.OpenGate();
  }
  EXPECT_EQ(recorder.reported_, (std::vector<std::string>{"gate", "a1"}));
}

}  // namespace
}  // namespace floe
