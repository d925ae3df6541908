#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace floe {

// One run offered to a verified leaderboard, as read from an entry of the stream
// floe:submissions, checked before anything is replayed. Nothing in an entry is trusted: each
// field is bounded, the recording must be a whole input script of the endless run with every
// header value a replay needs, and a fault is named in `reason` (which is stored beside the
// entry's id in floe:rejected, so it never repeats the entry's text).
struct Submission {
  // Bounds on what an entry may hold.
  static constexpr std::size_t kMaxRecordingBytes = 512 * 1024;
  // Ten minutes of play at 60 frames a second: every endless run ends long before, as the ice
  // melts under a character that stands still.
  static constexpr std::int64_t kMaxFrames = 60 * 60 * 10;
  static constexpr std::int64_t kMaxScore = 1'000'000;  // metres; the best runs reach a few hundred
  static constexpr std::size_t kMaxBuildLength = 64;
  static constexpr std::size_t kMaxFieldBytes = 1024;  // any field but the recording
  static constexpr const char* kLeaderboard = "Max Distance";

  using Fields = std::vector<std::pair<std::string, std::string>>;

  std::string player;
  std::string name;  // cleaned for showing
  std::string leaderboard;
  std::int64_t score = 0;
  std::string build;
  std::string recording;
  // From the recording's header.
  std::string scene;
  std::string ended;
  std::int64_t frames = 0;
  std::string playerFile;    // the player file the session started from; empty: a new player
  std::string settingsFile;  // likewise the settings

  // The submission of an entry's fields, or nothing with the fault in `reason`.
  static std::optional<Submission> Read(const Fields& fields, std::string& reason);
  // The build check comes first, apart: an entry of another build is left to its own verifiers.
  static std::optional<std::string> BuildOf(const Fields& fields);

 private:
  bool ReadRecording(std::string& reason);
};

}  // namespace floe
