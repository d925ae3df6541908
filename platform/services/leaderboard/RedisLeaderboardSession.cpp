#include "platform/services/leaderboard/RedisLeaderboardSession.h"

#include "platform/services/leaderboard/LeaderboardPlayer.h"
#include "platform/services/leaderboard/LeaderboardReplies.h"
#include "platform/services/leaderboard/RedisSubmissions.h"

namespace floe {

bool RedisLeaderboardSession::Connect(SessionOutcome& outcome) {
  if (connection_.IsConnected()) return true;
  std::string error;
  if (!connection_.Connect(server_, deadline_, error)) {
    Lost(error, outcome);
    return false;
  }
  if (!wasReachable_)
    outcome.log.push_back("Leaderboard server " + server_.Describe() + " answers");
  wasReachable_ = true;
  sentName_.clear();  // a new connection may be a new server
  sent_.clear();
  runsSent_.clear();
  return true;
}

void RedisLeaderboardSession::Lost(const std::string& why, SessionOutcome& outcome) {
  connection_.Close();
  if (wasReachable_)
    outcome.log.push_back("Leaderboard server unreachable (" + why +
                          "); scores wait in the data directory");
  wasReachable_ = false;
}

std::optional<std::vector<RedisReply>> RedisLeaderboardSession::Send(
    const std::vector<std::vector<std::string>>& commands, SessionOutcome& outcome) {
  std::string error;
  auto replies = connection_.Pipeline(commands, deadline_, error);
  if (!replies) Lost(error, outcome);
  return replies;
}

bool RedisLeaderboardSession::SubmitRuns(const SessionPlayer& player, SessionOutcome& outcome) {
  std::map<std::string, PendingSubmission> unsent;
  for (auto& [board, run] : player.runs) {
    auto sent = runsSent_.find(board);
    if (sent != runsSent_.end() && sent->second >= run.score)
      outcome.submitted[board] = sent->second;  // each run is appended once
    else
      unsent[board] = run;
  }
  std::string error;
  if (!RedisSubmissions::Submit(connection_, player.id, player.name, unsent, outcome.submitted,
                                outcome.log, deadline_, error)) {
    Lost(error, outcome);
    return false;
  }
  outcome.reached = true;
  for (auto& [board, score] : outcome.submitted) runsSent_[board] = score;
  for (auto& [board, score] : player.pending) {
    auto run = outcome.submitted.find(board);
    if (run == outcome.submitted.end() && player.runs.count(board)) continue;  // tried again
    if (run == outcome.submitted.end())
      outcome.log.push_back("Leaderboard " + board +
                            ": the server takes proven runs only; a score without its run is "
                            "not sent");
    outcome.delivered[board] = score;
  }
  return true;
}

bool RedisLeaderboardSession::Begin(const SessionPlayer& player, SessionOutcome& outcome) {
  if (!Connect(outcome)) return false;
  std::string error;
  auto verifying = RedisSubmissions::Verifying(connection_, deadline_, error);
  if (!verifying) {
    Lost(error, outcome);
    return false;
  }
  if (*verifying) return SubmitRuns(player, outcome);
  std::vector<std::vector<std::string>> commands;
  std::vector<std::pair<std::string, std::int64_t>> scores;
  if (player.name != sentName_) commands.push_back({"HSET", kPlayersKey, player.id, player.name});
  for (auto& [board, score] : player.pending) {
    auto sent = sent_.find(board);
    if (sent != sent_.end() && sent->second >= score) {
      outcome.delivered[board] = score;  // already there: each score is sent once
      continue;
    }
    commands.push_back({"ZADD", BoardKey(board), "GT", std::to_string(score), player.id});
    scores.emplace_back(board, score);
  }
  if (commands.empty()) {
    outcome.reached = true;
    return true;
  }
  auto replies = Send(commands, outcome);
  if (!replies) return false;
  outcome.reached = true;
  std::size_t first = commands.size() - scores.size();
  if (first == 1 && !(*replies)[0].IsError()) sentName_ = player.name;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    const RedisReply& reply = (*replies)[first + i];
    if (reply.type != RedisReply::Type::Integer) {
      // Kept waiting: the next request sends it again.
      outcome.log.push_back("Leaderboard " + scores[i].first +
                            ": the server did not take the score (" +
                            LeaderboardPlayer::CleanText(reply.text, 80) + ")");
      continue;
    }
    sent_[scores[i].first] = scores[i].second;
    outcome.delivered[scores[i].first] = scores[i].second;
  }
  return true;
}

std::optional<std::optional<std::int64_t>> RedisLeaderboardSession::LoadScore(
    const std::string& board, const SessionPlayer& player, SessionOutcome& outcome) {
  if (!Begin(player, outcome)) return std::nullopt;
  auto replies = Send({{"ZSCORE", BoardKey(board), player.id}}, outcome);
  if (!replies) return std::nullopt;
  const RedisReply& reply = replies->front();
  if (reply.type == RedisReply::Type::Nil) return std::optional<std::int64_t>{};
  auto score = LeaderboardReplies::ParseScore(reply);
  if (!score) {
    outcome.log.push_back("Leaderboard " + board + ": the player's score is not a whole distance");
    return std::optional<std::int64_t>{};
  }
  return std::optional<std::int64_t>{*score};
}

std::optional<LeaderboardView> RedisLeaderboardSession::LoadView(const std::string& board,
                                                                 const SessionPlayer& player,
                                                                 SessionOutcome& outcome) {
  if (!Begin(player, outcome)) return std::nullopt;
  std::string key = BoardKey(board);
  auto replies =
      Send({{"ZREVRANGE", key, "0", std::to_string(LeaderboardView::kTopCount - 1), "WITHSCORES"},
            {"ZREVRANK", key, player.id},
            {"ZSCORE", key, player.id}},
           outcome);
  if (!replies) return std::nullopt;
  LeaderboardView view;
  view.leaderboardName = board;
  view.reached = true;
  view.localName = player.name;
  view.top = LeaderboardReplies::ParseTop((*replies)[0], board, outcome.log);
  view.localScore = LeaderboardReplies::ParseScore((*replies)[2]);
  if (view.localScore) view.localRank = LeaderboardReplies::ParseRank((*replies)[1]);
  for (auto& entry : view.top) entry.isLocalPlayer = entry.playerId == player.id;
  AddNames(view, outcome);
  for (auto& entry : view.top)
    if (entry.isLocalPlayer) entry.name = player.name;  // the name just set wins
  return view;
}

void RedisLeaderboardSession::AddNames(LeaderboardView& view, SessionOutcome& outcome) {
  if (view.top.empty()) return;
  std::vector<std::string> command = {"HMGET", kPlayersKey};
  for (auto& entry : view.top) command.push_back(entry.playerId);
  auto replies = Send({command}, outcome);
  const RedisReply* names = replies ? &replies->front() : nullptr;
  bool usable =
      names && names->type == RedisReply::Type::Array && names->elements.size() == view.top.size();
  for (std::size_t i = 0; i < view.top.size(); ++i)
    view.top[i].name = LeaderboardReplies::ParseName(usable ? names->elements[i] : RedisReply{},
                                                     view.top[i].playerId);
}

std::string RedisLeaderboardSession::BoardKey(const std::string& board) {
  std::string key = kBoardPrefix;
  for (char c : board) {
    bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    key += plain ? c : '_';
  }
  return key;
}

}  // namespace floe
