#include "platform/io/SettingsStore.h"

#include <limits>
#include <nlohmann/json.hpp>
#include "platform/io/FileSystem.h"
#include "platform/log/Debug.h"

namespace floe {

void SettingsStore::Open(const std::string& filePath) {
  path_ = filePath;
  values_.clear();
  auto content = FileSystem::ReadFile(path_);
  if (!content) return;
  nlohmann::json doc = nlohmann::json::parse(*content, nullptr, false);
  bool valid = doc.is_object();
  if (valid) {
    for (auto& [key, value] : doc.items()) {
      if (!value.is_number_integer() || value.get<long long>() < std::numeric_limits<int>::min() ||
          value.get<long long>() > std::numeric_limits<int>::max()) {
        valid = false;
        break;
      }
      values_[key] = value.get<int>();
    }
  }
  if (!valid) {
    values_.clear();
    FileSystem::SetAsideBadFile(
        path_, "Settings file " + path_ + " is not a JSON object of integers; using defaults");
  }
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void SettingsStore::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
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
  if (path_.empty()) return;
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, value] : values_) doc[key] = value;
  if (!FileSystem::WriteFileAtomically(path_, doc.dump(2) + "\n") && !warnedUnwritable_) {
    warnedUnwritable_ = true;  // keep playing from memory; say so once
    Debug::LogWarning("Cannot write settings to " + path_ + "; settings are kept in memory only");
  }
}

}  // namespace floe
