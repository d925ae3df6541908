// The "#!" header of an input script over arbitrary text, as the game applies it to its command
// line (scene, seed, clock, size, frame time, frames): each value is taken within its bounds or
// the script is refused with a reason, never a crash, a hang or unbounded memory. The script is
// read from a file, as the game reads it.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/CommandLine.h"
#include "platform/core/Clock.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// One file for the whole run, in the temporary folder, removed at exit.
const std::string& ScriptPath() {
  static const std::string path = [] {
    const char* dir = std::getenv("TMPDIR");
    std::string p = std::string(dir && *dir ? dir : "/tmp") + "/floe-header-fuzz-" +
                    std::to_string(getpid()) + ".input";
    std::atexit([] { std::remove(ScriptPath().c_str()); });
    return p;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(ScriptPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  floe::CommandLine options;
  options.loop.inputScript = ScriptPath();
  std::string error;
  if (!floe::CommandLine::ApplyScriptHeader(options, error)) {
    if (error.empty()) Fail("a script refused without a reason");
    return 0;
  }
  const auto& engine = options.engine;
  if (engine.clockTicks && (*engine.clockTicks < 0 || *engine.clockTicks > floe::Clock::kLastTick))
    Fail("a header's clock outside the calendar");
  if (options.loop.fixedDeltaTime < 0 || options.loop.fixedDeltaTime > 1)
    Fail("a header's frame time out of range");
  if (engine.screenWidth < 64 || engine.screenHeight < 64 || engine.screenWidth > 8192 ||
      engine.screenHeight > 8192)
    Fail("a header's screen size out of range");
  return 0;
}
