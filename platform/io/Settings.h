/*
 * Declares static, integer-only access to settings by string key, so callers need no store object
 * at hand.
 */
#pragma once
#include "platform/io/SettingsStore.h"

namespace floe {

class Settings {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
};

}  // namespace floe
