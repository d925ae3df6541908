/*
 * Stores log lines in order, echoes them to stderr on request, and answers searches over what it
 * still holds.
 */
#include "platform/log/LogSink.h"

#include <algorithm>
#include <cstdio>

namespace floe {

void LogSink::Write(LogLevel level, std::string_view text) {
  constexpr std::size_t kMaxLines = 100000;  // a runaway logger must not exhaust memory
  // At 100000 lines the oldest 50000 go in one erase, so the shifting is not paid on every write;
  // Contains and Count no longer see them.
  if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxLines / 2);
  lines_.push_back({level, std::string(text)});
  if (echo_) {
    const char* prefix = level == LogLevel::Error     ? "error: "
                         : level == LogLevel::Warning ? "warning: "
                                                      : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
  }
}

bool LogSink::Contains(std::string_view text) const {
  // Matches whole lines, not parts: "abc" does not find "abcd".
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text == text; });
}

int LogSink::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace floe
