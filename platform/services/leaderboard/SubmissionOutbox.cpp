#include "platform/services/leaderboard/SubmissionOutbox.h"

#include <nlohmann/json.hpp>

#include "platform/io/FileSystem.h"
#include "platform/log/Debug.h"

namespace floe {
namespace {
bool Readable(const nlohmann::json& entry) {
  return entry.is_object() && entry.contains("score") && entry["score"].is_number_integer() &&
         entry["score"].get<std::int64_t>() >= 0 && entry.contains("build") &&
         entry["build"].is_string() && entry.contains("recording") &&
         entry["recording"].is_string() &&
         entry["recording"].get_ref<const std::string&>().size() <=
             SubmissionOutbox::kMaxRecordingBytes;
}
}  // namespace

void SubmissionOutbox::Open(const std::string& filePath) {
  path_ = filePath;
  pending_.clear();
  auto content = FileSystem::ReadFile(path_);
  if (!content) return;
  nlohmann::json doc = nlohmann::json::parse(*content, nullptr, false);
  bool valid = doc.is_object();
  for (auto it = doc.begin(); valid && it != doc.end(); ++it) {
    valid = Readable(*it);
    if (valid)
      pending_[it.key()] = {(*it)["score"].get<std::int64_t>(), (*it)["build"].get<std::string>(),
                            (*it)["recording"].get<std::string>()};
  }
  if (!valid) {
    pending_.clear();
    FileSystem::SetAsideBadFile(path_, "Leaderboard submissions " + path_ +
                                           " are unreadable; no runs are waiting to be sent");
  }
}

void SubmissionOutbox::Add(const std::string& name, PendingSubmission submission) {
  if (submission.recording.size() > kMaxRecordingBytes) {
    Debug::LogWarning("Leaderboard " + name + ": the run's recording is too large to be proven");
    return;
  }
  auto it = pending_.find(name);
  if (it != pending_.end() && it->second.score >= submission.score) return;
  pending_[name] = std::move(submission);
  Persist();
}

void SubmissionOutbox::Delivered(const std::string& name, std::int64_t score) {
  auto it = pending_.find(name);
  if (it == pending_.end() || it->second.score > score) return;  // a better run still waits
  pending_.erase(it);
  Persist();
}

void SubmissionOutbox::Persist() {
  if (path_.empty()) return;
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [name, run] : pending_)
    doc[name] = {{"score", run.score}, {"build", run.build}, {"recording", run.recording}};
  if (!FileSystem::WriteFileAtomically(path_, doc.dump(2) + "\n") && !warnedUnwritable_) {
    warnedUnwritable_ = true;
    Debug::LogWarning("Cannot write the leaderboard submissions " + path_ +
                      "; unsent runs are kept in memory only");
  }
}

}  // namespace floe
