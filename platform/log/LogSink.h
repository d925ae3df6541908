#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace floe {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// Collects every log line of the run; tests read it, and `--log` echoes it to stderr.
class LogSink {
 public:
  void Write(LogLevel level, std::string_view text);
  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
  void Clear() { lines_.clear(); }
  void SetEcho(bool echo) { echo_ = echo; }

 private:
  std::vector<LogLine> lines_;
  bool echo_ = false;
};

}  // namespace floe
