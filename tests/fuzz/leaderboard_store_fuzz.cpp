// The local leaderboard file (leaderboards.json) over arbitrary text: every input gives scores or
// is refused, never a crash, a hang or unbounded memory; scores read write back to a text that
// reads as the same scores.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/services/leaderboard/LeaderboardStore.h"

namespace {
bool Same(const floe::LeaderboardStore::Scores& a, const floe::LeaderboardStore::Scores& b) {
  if (a.size() != b.size()) return false;
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
    const floe::LeaderboardScore& x = ia->second;
    const floe::LeaderboardScore& y = ib->second;
    if (ia->first != ib->first || x.leaderboardName != y.leaderboardName ||
        x.leaderboardId != y.leaderboardId || x.value != y.value || x.dateTicks != y.dateTicks)
      return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using floe::LeaderboardStore;
  std::string text(reinterpret_cast<const char*>(data), size);
  auto scores = LeaderboardStore::Parse(text);
  if (!scores) return 0;
  auto again = LeaderboardStore::Parse(LeaderboardStore::ToText(*scores));
  if (!again || !Same(*again, *scores)) {
    std::fprintf(stderr, "leaderboard scores written back do not read as the same\n");
    std::abort();
  }
  return 0;
}
