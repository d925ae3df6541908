#include "platform/services/LeaderboardStore.h"

#include <nlohmann/json.hpp>

#include "platform/io/FileSystem.h"
#include "platform/log/Debug.h"

namespace floe {
namespace {
bool IsScoreEntry(const nlohmann::json& entry) {
  return entry.is_object() && entry.contains("id") && entry["id"].is_string() &&
         entry.contains("score") && entry["score"].is_number_integer() && entry.contains("date") &&
         entry["date"].is_number_integer();
}
}  // namespace

void LeaderboardStore::Open(const std::string& filePath) {
  path_ = filePath;
  scores_.clear();
  auto content = FileSystem::ReadFile(path_);
  if (!content) return;
  nlohmann::json doc = nlohmann::json::parse(*content, nullptr, false);
  bool valid = doc.is_object();
  for (auto it = doc.begin(); valid && it != doc.end(); ++it) {
    valid = IsScoreEntry(*it);
    if (valid)
      scores_[it.key()] = {it.key(), (*it)["id"].get<std::string>(),
                           (*it)["score"].get<std::int64_t>(), (*it)["date"].get<std::int64_t>()};
  }
  if (!valid) {
    scores_.clear();
    FileSystem::SetAsideBadFile(
        path_, "Leaderboard file " + path_ + " is unreadable; starting without scores");
  }
}

std::optional<LeaderboardScore> LeaderboardStore::LocalScore(const std::string& name) const {
  auto it = scores_.find(name);
  if (it == scores_.end()) return std::nullopt;
  return it->second;
}

std::vector<LeaderboardScore> LeaderboardStore::AllScores() const {
  std::vector<LeaderboardScore> all;
  for (auto& [name, score] : scores_) all.push_back(score);
  return all;
}

bool LeaderboardStore::Report(const std::string& name, const std::string& id, std::int64_t value,
                              std::int64_t nowTicks) {
  auto it = scores_.find(name);
  if (it != scores_.end() && it->second.value >= value) return false;
  scores_[name] = {name, id, value, nowTicks};
  Persist();
  return true;
}

void LeaderboardStore::Persist() {
  if (path_.empty()) return;
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [name, s] : scores_)
    doc[name] = {{"id", s.leaderboardId}, {"score", s.value}, {"date", s.dateTicks}};
  if (!FileSystem::WriteFileAtomically(path_, doc.dump(2) + "\n") && !warnedUnwritable_) {
    warnedUnwritable_ = true;  // the scores stay in memory for this run
    Debug::LogWarning("Cannot write the leaderboard file " + path_ +
                      "; scores are kept in memory only");
  }
}

}  // namespace floe
