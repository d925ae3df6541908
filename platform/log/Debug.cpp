/*
 * Routes log text by level to the installed LogSink, or to stderr when there is none.
 */
#include "platform/log/Debug.h"

#include <algorithm>
#include <cstdio>
#include "platform/core/Installed.h"

namespace floe {
namespace {

void WriteToCurrent(LogLevel level, std::string_view text) {
  if (Installed<LogSink>::Has()) {
    Installed<LogSink>::Get().Write(level, text);
  } else {
    // A string_view need not end in a null character, so the precision bounds the print.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  }
}
}  // namespace

void Debug::Log(std::string_view text) {
  WriteToCurrent(LogLevel::Info, text);
}

void Debug::LogWarning(std::string_view text) {
  WriteToCurrent(LogLevel::Warning, text);
}

void Debug::LogError(std::string_view text) {
  WriteToCurrent(LogLevel::Error, text);
}

}  // namespace floe
