/*
 * Appends each event to the file as one line of JSON; with no path set, it records nothing.
 */
#include "platform/log/AnalyticsSink.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include "platform/core/Clock.h"
#include "platform/log/Debug.h"

namespace floe {

void AnalyticsSink::Record(std::string_view name, const std::map<std::string, int>& parameters) {
  if (path_.empty()) return;
  nlohmann::json line = {{"event", name}, {"ticks", Clock::NowTicks()}};
  if (!parameters.empty()) line["parameters"] = parameters;
  std::ofstream out(path_, std::ios::app);
  out << line.dump() << "\n";
  // A failed open makes the write fail too, so one test covers both.
  if (!out && !warnedUnwritable_) {
    warnedUnwritable_ = true;
    Debug::LogWarning("Cannot write analytics to " + path_);
  }
}

}  // namespace floe
