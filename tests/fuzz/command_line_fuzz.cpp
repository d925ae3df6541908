// The command lines of floe, floe bot, floe board and floe save over arbitrary arguments (the
// input's first byte picks the command, the rest is its arguments split at zero bytes): each is
// accepted with values in their bounds or refused with a reason, never a crash, a hang or
// unbounded memory. Only the parsing runs: nothing is played, read or written.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/BoardCommand.h"
#include "app/BotCommand.h"
#include "app/CommandLine.h"
#include "app/SaveCommand.h"
#include "platform/core/Clock.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void Game(const std::vector<std::string>& args) {
  floe::CommandLine options;
  std::string error;
  if (!floe::CommandLine::Parse(args, options, error)) {
    if (error.empty()) Fail("floe refused its command line without a reason");
    return;
  }
  const auto& engine = options.engine;
  if (engine.clockTicks && (*engine.clockTicks < 0 || *engine.clockTicks > floe::Clock::kLastTick))
    Fail("floe took a clock outside the calendar");
  if (options.given.count("--scene") && options.scene.empty()) Fail("floe took an empty scene");
  if (engine.screenWidth < 64 || engine.screenHeight < 64 || engine.screenWidth > 8192 ||
      engine.screenHeight > 8192)
    Fail("floe took a screen size out of range");
}

void Bot(const std::vector<std::string>& args) {
  floe::BotOptions options;
  std::ostringstream err;
  if (!floe::ParseBotCommand(args, options, err)) {
    if (err.str().empty()) Fail("floe bot refused its command line without a reason");
    return;
  }
  if (options.runs < 1 || options.maxFrames < 1) Fail("floe bot took a count below 1");
}

void Board(const std::vector<std::string>& args) {
  floe::BoardArgs parsed;
  std::ostringstream err;
  bool accepted = floe::ParseBoardCommand(args, parsed, err);
  if (accepted ? parsed.file.empty() : err.str().empty())
    Fail("floe board accepted no file, or refused without its usage");
}

void Save(const std::vector<std::string>& args) {
  std::ostringstream err;
  if (floe::ParseSaveCommand(args, err) == !err.str().empty())
    Fail("floe save gave its usage for a line it took, or none for one it refused");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::vector<std::string> args;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::size_t start = 0;
  for (std::size_t zero; (zero = text.find('\0', start)) != std::string::npos; start = zero + 1)
    args.push_back(text.substr(start, zero - start));
  if (start < text.size()) args.push_back(text.substr(start));
  switch (data[0] % 4) {
    case 0:
      return Game(args), 0;
    case 1:
      return Bot(args), 0;
    case 2:
      return Board(args), 0;
    default:
      return Save(args), 0;
  }
}
