#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/leaderboard/LeaderboardServer.h"
#include "platform/services/leaderboard/LeaderboardView.h"
#include "platform/services/leaderboard/RedisConnection.h"
#include "platform/services/leaderboard/SubmissionOutbox.h"

namespace floe {

// What one request to the server did, for the main thread: whether the server answered, the
// scores it now holds from this player, and the lines to log.
struct SessionOutcome {
  bool reached = false;
  std::map<std::string, std::int64_t> delivered;
  std::map<std::string, std::int64_t> submitted;  // runs the server holds for verification
  std::vector<std::string> log;
};

// The player's name and scores as a request sends them.
struct SessionPlayer {
  std::string id;
  std::string name;
  std::map<std::string, std::int64_t> pending;    // leaderboard name to score
  std::map<std::string, PendingSubmission> runs;  // the same runs with their recordings
};

// The shared leaderboard's side on the worker thread: one sorted set per leaderboard, scored
// with "keep the greater" (ZADD GT) under the player's id, and one hash of ids to display names.
// Every request first (re)connects if needed and sends the player's name and waiting scores,
// so a score made offline goes out with the first request the server answers. Used by the
// worker thread only.
class RedisLeaderboardSession {
 public:
  static constexpr const char* kBoardPrefix = "floe:leaderboard:";
  // The sorted set of a leaderboard: the prefix and the name with every character but letters,
  // digits, '.', '-' and '_' made '_' ("Max Distance" -> "floe:leaderboard:Max_Distance"), so
  // keys read the same in any client and shell.
  static std::string BoardKey(const std::string& board);
  static constexpr const char* kPlayersKey = "floe:players";

  explicit RedisLeaderboardSession(LeaderboardServer server) : server_(std::move(server)) {}

  // Called before each request: all its work must be over by the server's request time.
  void StartRequest() { deadline_ = RedisConnection::Clock::now() + server_.requestTime; }
  // From any thread: nothing waits on the network past `when` (the game is quitting).
  void CutOffAt(RedisConnection::Clock::time_point when) { connection_.CutOffAt(when); }

  // Connects and sends what waits; false (with a log line when the server was reachable
  // before) when the server does not answer.
  // On a verified leaderboard (RedisSubmissions) the runs go to the verifiers instead, and a
  // score without its run is dropped: no board takes it.
  bool Begin(const SessionPlayer& player, SessionOutcome& outcome);
  // The player's best on `board`: nothing when the server did not answer, an empty score when
  // it holds none.
  std::optional<std::optional<std::int64_t>> LoadScore(const std::string& board,
                                                       const SessionPlayer& player,
                                                       SessionOutcome& outcome);
  std::optional<LeaderboardView> LoadView(const std::string& board, const SessionPlayer& player,
                                          SessionOutcome& outcome);

 private:
  std::optional<std::vector<RedisReply>> Send(const std::vector<std::vector<std::string>>& commands,
                                              SessionOutcome& outcome);
  bool Connect(SessionOutcome& outcome);
  void Lost(const std::string& why, SessionOutcome& outcome);
  void AddNames(LeaderboardView& view, SessionOutcome& outcome);
  bool SubmitRuns(const SessionPlayer& player, SessionOutcome& outcome);

  LeaderboardServer server_;
  RedisConnection connection_;
  RedisConnection::Clock::time_point deadline_;  // of the request being run
  bool wasReachable_ = true;                     // so the first failure is logged
  std::string sentName_;
  std::map<std::string, std::int64_t> sent_;      // scores the server has confirmed
  std::map<std::string, std::int64_t> runsSent_;  // runs the server has taken for verification
};

}  // namespace floe
