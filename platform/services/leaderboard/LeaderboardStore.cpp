#include "platform/services/leaderboard/LeaderboardStore.h"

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

std::optional<LeaderboardStore::Scores> LeaderboardStore::Parse(const std::string& text) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  Scores scores;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (!IsScoreEntry(*it)) return std::nullopt;
    scores[it.key()] = {it.key(), (*it)["id"].get<std::string>(),
                        (*it)["score"].get<std::int64_t>(), (*it)["date"].get<std::int64_t>()};
  }
  return scores;
}

std::string LeaderboardStore::ToText(const Scores& scores) {
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [name, s] : scores)
    doc[name] = {{"id", s.leaderboardId}, {"score", s.value}, {"date", s.dateTicks}};
  return doc.dump(2) + "\n";
}

void LeaderboardStore::Open(const std::string& filePath) {
  path_ = filePath;
  scores_.clear();
  auto content = FileSystem::ReadFile(path_);
  if (!content) return;
  if (auto scores = Parse(*content)) {
    scores_ = std::move(*scores);
    return;
  }
  FileSystem::SetAsideBadFile(
      path_, "Leaderboard file " + path_ + " is unreadable; starting without scores");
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
  if (!FileSystem::WriteFileAtomically(path_, ToText(scores_)) && !warnedUnwritable_) {
    warnedUnwritable_ = true;  // the scores stay in memory for this run
    Debug::LogWarning("Cannot write the leaderboard file " + path_ +
                      "; scores are kept in memory only");
  }
}

}  // namespace floe
