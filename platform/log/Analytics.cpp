/*
 * Forwards custom events to the installed AnalyticsSink, so callers can record one without holding
 * the sink themselves.
 */
#include "platform/log/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Installed.h"
#include "platform/log/Debug.h"

namespace floe {
void Analytics::CustomEvent(std::string_view name, const std::map<std::string, int>& parameters) {
  Installed<AnalyticsSink>::Get().Record(name, parameters);
}

}  // namespace floe
