#include "platform/io/Settings.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Installed.h"
#include "platform/io/FileSystem.h"
#include "platform/log/Debug.h"

namespace floe {
int Settings::GetInt(std::string_view key, int d) {
  return Installed<SettingsStore>::Get().GetInt(key, d);
}

void Settings::SetInt(std::string_view key, int v) {
  Installed<SettingsStore>::Get().SetInt(key, v);
}

bool Settings::HasKey(std::string_view key) {
  return Installed<SettingsStore>::Get().HasKey(key);
}

void Settings::DeleteKey(std::string_view key) {
  Installed<SettingsStore>::Get().DeleteKey(key);
}

}  // namespace floe
