// The MS-NRBF codec alone over arbitrary bytes: reading ends every input with a graph or an
// NrbfError, never a crash, a hang or unbounded memory; a graph that reads writes back to bytes
// that read as the same graph.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "nrbf/NrbfError.h"
#include "nrbf/NrbfReader.h"
#include "nrbf/NrbfWriter.h"

namespace {

// The class names the game's save files hold: a fuzzed stream can only name these, as in play.
const std::set<std::string> kClasses = {"PlayerData",        "CampaignData",   "Level",
                                        "QuestSaving",       "ItemReward",     "CollectGoal",
                                        "PowerupGoal",       "Goal",           "DistanceGoal",
                                        "TotalDistanceGoal", "GamePlayedGoal", "IceSnapGoal"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace floe;
  std::vector<uint8_t> written;
  try {
    NrbfGraph graph = NrbfReader(kClasses).Read(std::span<const uint8_t>(data, size));
    written = NrbfWriter().Write(graph);
  } catch (const NrbfError&) {
    return 0;  // rejected with a reason: the expected end of most inputs
  }
  // Outside the try: what we wrote ourselves must read again.
  try {
    NrbfGraph again = NrbfReader(kClasses).Read(written);
    if (NrbfWriter().Write(again) != written) {
      std::fprintf(stderr, "a graph written back does not read as the same graph\n");
      std::abort();
    }
  } catch (const NrbfError& error) {
    std::fprintf(stderr, "the codec cannot read what it wrote: %s\n", error.what());
    std::abort();
  }
  return 0;
}
