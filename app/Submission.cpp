#include "app/Submission.h"

#include <charconv>
#include <map>

#include "platform/core/Base64.h"
#include "platform/input/InputScript.h"
#include "platform/services/leaderboard/LeaderboardPlayer.h"

namespace floe {
namespace {
// The scenes a session may start in and still end in an endless run: the run itself, or the
// game's main screen from which the player starts one.
constexpr const char* kStartScenes[] = {"EndlessGame", "MainScreen"};
// Ways a run ends (RunOutcome).
constexpr const char* kEnds[] = {"fell", "no-blocks", "countdown", "advert-skipped"};

bool Whole(const std::string& text, std::int64_t& value) {
  if (text.empty() || text.size() > 19 || text[0] == '-' || text[0] == '+') return false;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool Printable(const std::string& text) {
  for (char c : text)
    if (c <= ' ' || c > '~') return false;
  return true;
}

template <std::size_t N>
bool OneOf(const std::string& text, const char* const (&choices)[N]) {
  for (const char* choice : choices)
    if (text == choice) return true;
  return false;
}

// The last line of the recording: "#! touches N", the count of touch lines before it.
bool WholeToTheEnd(const std::string& recording, std::string& reason) {
  if (recording.empty() || recording.back() != '\n') return reason = "recording truncated", false;
  std::size_t start = recording.rfind('\n', recording.size() - 2);
  start = start == std::string::npos ? 0 : start + 1;
  const std::string last = recording.substr(start, recording.size() - 1 - start);
  std::int64_t declared = 0;
  if (last.rfind("#! touches ", 0) != 0 || !Whole(last.substr(11), declared))
    return reason = "recording truncated", false;
  std::int64_t lines = 0;
  for (std::size_t at = 0; at < start;) {
    std::size_t end = recording.find('\n', at);
    if (at < end && recording[at] != '#') ++lines;
    at = end + 1;
  }
  if (lines != declared) return reason = "recording truncated", false;
  return true;
}

bool DecodeFile(const InputScript& script, const char* name, std::string& into,
                std::string& reason) {
  auto text = script.Header(name);
  if (!text) return true;
  auto bytes = Base64::Decode(*text);
  if (!bytes) return reason = std::string("recording: the ") + name + " file is garbled", false;
  into = std::move(*bytes);
  return true;
}
}  // namespace

std::optional<std::string> Submission::BuildOf(const Fields& fields) {
  for (auto& [key, value] : fields)
    if (key == "build" && !value.empty() && value.size() <= kMaxBuildLength && Printable(value))
      return value;
  return std::nullopt;
}

std::optional<Submission> Submission::Read(const Fields& fields, std::string& reason) {
  std::map<std::string, std::string> byName;
  for (auto& [key, value] : fields) {
    if (key != "recording" && value.size() > kMaxFieldBytes)
      return reason = "garbled entry: the field " + LeaderboardPlayer::CleanText(key, 32) +
                      " is too long",
             std::nullopt;
    if (!byName.emplace(key, value).second)
      return reason = "garbled entry: a field given twice", std::nullopt;
  }
  for (const char* key : {"player", "name", "leaderboard", "score", "build", "recording"})
    if (!byName.count(key))
      return reason = std::string("garbled entry: no field ") + key, std::nullopt;
  Submission s;
  s.player = byName["player"];
  if (!LeaderboardPlayer::IsValidId(s.player))
    return reason = "garbled entry: the player id is not one", std::nullopt;
  s.name = LeaderboardPlayer::CleanName(byName["name"]);
  if (s.name.empty()) s.name = LeaderboardPlayer::DefaultName(s.player);
  s.leaderboard = byName["leaderboard"];
  if (s.leaderboard != kLeaderboard)
    return reason = "not a leaderboard of proven runs", std::nullopt;
  if (!Whole(byName["score"], s.score) || s.score > kMaxScore)
    return reason = "garbled entry: the score is not a whole distance", std::nullopt;
  auto build = BuildOf(fields);
  if (!build) return reason = "garbled entry: no build id", std::nullopt;
  s.build = *build;
  s.recording = std::move(byName["recording"]);
  if (s.recording.size() > kMaxRecordingBytes)
    return reason = "recording too large (over " + std::to_string(kMaxRecordingBytes) + " bytes)",
           std::nullopt;
  if (!s.ReadRecording(reason)) return std::nullopt;
  return s;
}

bool Submission::ReadRecording(std::string& reason) {
  if (!WholeToTheEnd(recording, reason)) return false;
  InputScript script;
  std::string error;
  if (!script.Parse(recording, "recording", error))
    return reason = "recording garbled (" + LeaderboardPlayer::CleanText(error, 120) + ")", false;
  for (const char* name : {"scene", "seed", "clock", "size", "dt", "frames", "ended"})
    if (!script.Header(name))
      return reason = std::string("recording: no ") + name + " in its header", false;
  scene = *script.Header("scene");
  if (!OneOf(scene, kStartScenes)) return reason = "a recording of another scene", false;
  ended = *script.Header("ended");
  if (!OneOf(ended, kEnds)) return reason = "recording: the run's end is not one", false;
  if (!Whole(*script.Header("frames"), frames) || frames < 1)
    return reason = "recording: the frame count is not one", false;
  if (frames > kMaxFrames)
    return reason =
               "the replay would run past its cap of " + std::to_string(kMaxFrames) + " frames",
           false;
  if (script.lastFrame() > frames) return reason = "recording: touches after its last frame", false;
  return DecodeFile(script, "player", playerFile, reason) &&
         DecodeFile(script, "settings", settingsFile, reason);
}

}  // namespace floe
