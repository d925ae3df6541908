#pragma once
#include <map>
#include <string>
#include <string_view>

namespace floe {

// The key-value settings store: integers, default 0, kept in "settings.json" in the data
// directory and written atomically on every change.
class SettingsStore {
 public:
  // Reads the file; bad content is logged, moved aside and replaced by defaults.
  void Open(const std::string& filePath);
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  bool HasKey(std::string_view key) const { return values_.contains(key); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  void Persist();
  std::string path_;
  std::map<std::string, int, std::less<>> values_;
  bool warnedUnwritable_ = false;
};

}  // namespace floe
