/*
 * Declares the static logging calls, one for each log level.
 */
#pragma once
#include "platform/log/LogSink.h"

namespace floe {

class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
};

}  // namespace floe
