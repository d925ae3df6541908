#include "platform/services/leaderboard/LeaderboardOutbox.h"

#include <nlohmann/json.hpp>

#include "platform/io/FileSystem.h"
#include "platform/log/Debug.h"

namespace floe {

std::optional<LeaderboardOutbox::Pending> LeaderboardOutbox::Parse(const std::string& text) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  Pending pending;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0) return std::nullopt;
    pending[it.key()] = it->get<std::int64_t>();
  }
  return pending;
}

std::string LeaderboardOutbox::ToText(const Pending& pending) {
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [name, score] : pending) doc[name] = score;
  return doc.dump(2) + "\n";
}

void LeaderboardOutbox::Open(const std::string& filePath) {
  path_ = filePath;
  pending_.clear();
  auto content = FileSystem::ReadFile(path_);
  if (!content) return;
  if (auto pending = Parse(*content)) {
    pending_ = std::move(*pending);
    return;
  }
  FileSystem::SetAsideBadFile(
      path_, "Leaderboard outbox " + path_ + " is unreadable; no scores are waiting to be sent");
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
  if (!FileSystem::WriteFileAtomically(path_, ToText(pending_)) && !warnedUnwritable_) {
    warnedUnwritable_ = true;
    Debug::LogWarning("Cannot write the leaderboard outbox " + path_ +
                      "; unsent scores are kept in memory only");
  }
}

}  // namespace floe
