// The outbox of scores waiting for the shared leaderboard (leaderboard_outbox.json) over
// arbitrary text: every input gives scores of 0 or more, or is refused, never a crash, a hang
// or unbounded memory; what is read writes back to a text that reads as the same.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/services/leaderboard/LeaderboardOutbox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using floe::LeaderboardOutbox;
  std::string text(reinterpret_cast<const char*>(data), size);
  auto pending = LeaderboardOutbox::Parse(text);
  if (!pending) return 0;
  for (auto& [board, score] : *pending) {
    if (score < 0) {
      std::fprintf(stderr, "a negative score is waiting to be sent\n");
      std::abort();
    }
  }
  auto again = LeaderboardOutbox::Parse(LeaderboardOutbox::ToText(*pending));
  if (!again || *again != *pending) {
    std::fprintf(stderr, "an outbox written back does not read as the same\n");
    std::abort();
  }
  return 0;
}
