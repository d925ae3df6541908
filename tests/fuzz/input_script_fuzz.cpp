// Input scripts over arbitrary text: every input parses or names its bad line, never crashes,
// hangs or queues touches without bound; a refused script keeps nothing.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  floe::InputScript script;
  std::string error;
  bool parsed = script.Parse(text, "fuzz.input", error);
  if (!parsed && (error.rfind("fuzz.input:", 0) != 0 || script.lastFrame() != 0)) {
    std::fprintf(stderr, "a refused script: '%s', last frame %lld\n", error.c_str(),
                 static_cast<long long>(script.lastFrame()));
    std::abort();
  }
  return 0;
}
