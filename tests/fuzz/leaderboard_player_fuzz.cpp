// The shared leaderboard's player file (leaderboard_player.json) over arbitrary text: every input
// gives a valid id with a name fit to show, or is refused, never a crash, a hang or unbounded
// memory; what is read writes back to a text that reads as the same player.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/services/leaderboard/LeaderboardPlayer.h"

namespace {
void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using floe::LeaderboardPlayer;
  std::string text(reinterpret_cast<const char*>(data), size);
  // Any text made a name is cleaned once for all: cleaning it again changes nothing.
  std::string clean = LeaderboardPlayer::CleanName(text);
  if (LeaderboardPlayer::CleanName(clean) != clean) Fail("a cleaned name is cleaned differently");
  auto player = LeaderboardPlayer::Parse(text);
  if (!player) return 0;
  if (!LeaderboardPlayer::IsValidId(player->id)) Fail("a player read with an invalid id");
  if (LeaderboardPlayer::CleanName(player->name) != player->name) Fail("a name read uncleaned");
  auto again = LeaderboardPlayer::Parse(LeaderboardPlayer::ToText(*player));
  if (!again || again->id != player->id || again->name != player->name)
    Fail("a player written back does not read as the same");
  return 0;
}
