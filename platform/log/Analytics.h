/*
 * Declares the static entry point for recording events with optional integer parameters.
 */
#pragma once
#include "platform/log/AnalyticsSink.h"

namespace floe {

class Analytics {
 public:
  static void CustomEvent(std::string_view name, const std::map<std::string, int>& parameters = {});
};

}  // namespace floe
