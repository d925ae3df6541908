#pragma once
#include <map>
#include <string>
#include <string_view>

namespace floe {

// Custom analytics events with integer parameters, appended as JSON lines to "analytics.jsonl"
// in the data directory.
class AnalyticsSink {
 public:
  void Open(std::string filePath) { path_ = std::move(filePath); }
  void Record(std::string_view name, const std::map<std::string, int>& parameters);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool warnedUnwritable_ = false;
};

}  // namespace floe
