#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace floe {

// The key-value settings store: integers, default 0, kept in "settings.json" in the data
// directory and written atomically on every change.
class SettingsStore {
 public:
  using Values = std::map<std::string, int, std::less<>>;

  // The values a settings file holds: a JSON object of integers that fit an int. Nothing for
  // any other text.
  static std::optional<Values> Parse(std::string_view text);
  // The file's text for these values; Parse reads it back as the same values.
  static std::string ToText(const Values& values);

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
  Values values_;
  bool warnedUnwritable_ = false;
};

}  // namespace floe
