// The endless track's checks of one chunk file over arbitrary text: every input gives one chunk
// that keeps the track's rules (its width, its length, a floor of fixed ice, no start of the
// character) or one "file:line:column: what" refusal, never both, never a crash, a hang or
// unbounded memory.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "scenes/ChunkLibrary.h"
#include "scenes/EndlessScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using floe::ChunkLibrary;
  const int length = floe::EndlessScene::Values{}.levelLength;
  std::string text(reinterpret_cast<const char*>(data), size);
  ChunkLibrary::Result result = ChunkLibrary::Parse(text, "fuzz.txt", length);
  bool named = result.error.rfind("fuzz.txt", 0) == 0;
  if (result ? !result.error.empty() || result.chunks.size() != 1 : !named) {
    std::fprintf(stderr, "the checks gave %s\n",
                 result ? "not exactly one chunk" : "a refusal that names no file");
    std::abort();
  }
  if (result) {
    const floe::BoardLayout& layout = result.chunks.front().layout;
    if (layout.width != ChunkLibrary::kWidth || layout.height != length) {
      std::fprintf(stderr, "a chunk of %dx%d passed the checks\n", layout.width, layout.height);
      std::abort();
    }
  }
  return 0;
}
