/*
 * Keeps integer settings in a map in memory and mirrors them to a JSON file. Open fills the map
 * through Parse; after that, reads come from the map alone, and a call that alters it rewrites the
 * whole file through Persist.
 */
#include "platform/io/SettingsStore.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/io/FileSystem.h"
#include "platform/log/Debug.h"

namespace floe {

std::optional<SettingsStore::Values> SettingsStore::Parse(std::string_view text) {
  // With exceptions turned off, malformed text gives a discarded value, which is no object and so
  // fails the next test.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  Values values;
  for (auto& [key, value] : doc.items()) {
    // One bad entry rejects the whole file: {"a": 1, "b": 1.5} gives nothing, not just a.
    if (!value.is_number_integer()) return std::nullopt;
    // An unsigned number beyond the signed range is out of range too, not a wrapped negative.
    if (value.is_number_unsigned() &&
        value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
      return std::nullopt;
    }
    long long number = value.get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    values[key] = static_cast<int>(number);
  }
  return values;
}

std::string SettingsStore::ToText(const Values& values) {
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, value] : values) doc[key] = value;
  return doc.dump(2) + "\n";
}

void SettingsStore::Open(const std::string& filePath) {
  path_ = filePath;
  values_.clear();
  auto content = FileSystem::ReadFile(path_);
  // A file that cannot be read leaves the store empty, without a warning.
  if (!content) return;
  auto values = Parse(*content);
  if (values) {
    values_ = std::move(*values);
    return;
  }
  FileSystem::SetAsideBadFile(
      path_, "Settings file " + path_ + " is not a JSON object of integers; using defaults");
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void SettingsStore::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
  // Setting the value already held costs no file write, but a missing key is stored even when the
  // value is 0, so HasKey turns true.
  if (it != values_.end() && it->second == value) return;
  values_[std::string(key)] = value;
  Persist();
}

void SettingsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  Persist();
}

void SettingsStore::DeleteAll() {
  values_.clear();
  Persist();
}

void SettingsStore::Persist() {
  // With an empty path the store works in memory only.
  if (path_.empty()) return;
  if (!FileSystem::WriteFileAtomically(path_, ToText(values_)) && !warnedUnwritable_) {
    warnedUnwritable_ = true;  // keep playing from memory; say so once
    Debug::LogWarning("Cannot write settings to " + path_ + "; settings are kept in memory only");
  }
}

}  // namespace floe
