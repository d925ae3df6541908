#include "platform/services/LeaderboardOutbox.h"

#include <nlohmann/json.hpp>

#include "platform/io/FileSystem.h"
#include "platform/log/Debug.h"

namespace floe {

void LeaderboardOutbox::Open(const std::string& filePath) {
  path_ = filePath;
  pending_.clear();
  auto content = FileSystem::ReadFile(path_);
  if (!content) return;
  nlohmann::json doc = nlohmann::json::parse(*content, nullptr, false);
  bool valid = doc.is_object();
  for (auto it = doc.begin(); valid && it != doc.end(); ++it) {
    valid = it->is_number_integer() && it->get<std::int64_t>() >= 0;
    if (valid) pending_[it.key()] = it->get<std::int64_t>();
  }
  if (!valid) {
    pending_.clear();
    FileSystem::SetAsideBadFile(
        path_, "Leaderboard outbox " + path_ + " is unreadable; no scores are waiting to be sent");
  }
}

void LeaderboardOutbox::Add(const std::string& name, std::int64_t score) {
  auto it = pending_.find(name);
  if (it != pending_.end() && it->second >= score) return;
  pending_[name] = score;
  Persist();
}

void LeaderboardOutbox::Delivered(const std::string& name, std::int64_t score) {
  auto it = pending_.find(name);
  if (it == pending_.end() || it->second > score) return;  // a greater one still waits
  pending_.erase(it);
  Persist();
}

void LeaderboardOutbox::Persist() {
  if (path_.empty()) return;
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [name, score] : pending_) doc[name] = score;
  if (!FileSystem::WriteFileAtomically(path_, doc.dump(2) + "\n") && !warnedUnwritable_) {
    warnedUnwritable_ = true;
    Debug::LogWarning("Cannot write the leaderboard outbox " + path_ +
                      "; unsent scores are kept in memory only");
  }
}

}  // namespace floe
