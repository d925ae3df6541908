// The settings file over arbitrary text: every input gives values or is refused, never a crash,
// a hang or unbounded memory; values read are written back to a text that reads as the same.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/io/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using floe::SettingsStore;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto values = SettingsStore::Parse(text);
  if (!values) return 0;
  auto again = SettingsStore::Parse(SettingsStore::ToText(*values));
  if (!again || *again != *values) {
    std::fprintf(stderr, "settings written back do not read as the same values\n");
    std::abort();
  }
  return 0;
}
