// The board, chunk and level text loader over arbitrary text: every input ends in a layout or
// in one "file:line:column: what" message, never both, never a crash, a hang or unbounded memory.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "board/BoardLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  floe::BoardLoader::Result result = floe::BoardLoader::Parse(text, "fuzz.txt");
  bool named = result.error.rfind("fuzz.txt:", 0) == 0;
  if (result.layout.has_value() == named) {
    std::fprintf(stderr, "the loader gave %s\n",
                 result.layout ? "a layout and an error" : "neither a layout nor a named error");
    std::abort();
  }
  return 0;
}
