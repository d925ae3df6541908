// The player file's save-and-load round trip: through our codec in memory, beside the same round
// trip through Mono's binary formatter (the peer program of the save tests, timed in its own
// process and reported per round trip), and through the save system with real files. Two
// records: a player well into the game with three quests, and the default record of a first
// start. Each of our round trips reports its heap allocations ("allocs").

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AllocationCounter.h"
#include "platform/io/ResourcePath.h"
#include "platform/scene/BackgroundWriter.h"
#include "platform/scene/Engine.h"
#include "progress/PlayerDataCodec.h"
#include "progress/SaveSystem.h"
#include "quests/CollectGoal.h"
#include "quests/DistanceGoal.h"
#include "quests/GamePlayedGoal.h"
#include "quests/IceSnapGoal.h"
#include "quests/PowerupGoal.h"

namespace floe {
namespace {

std::shared_ptr<QuestSaving> Quest(std::string name, std::vector<std::shared_ptr<Goal>> goals) {
  auto quest = std::make_shared<QuestSaving>();
  quest->QuestName = std::move(name);
  quest->Description = goals.front()->Description;
  quest->Goals = std::move(goals);
  quest->Reward = std::make_shared<ItemReward>();
  quest->Reward->Fish = 275;
  return quest;
}

// A player well into the game: every array at its full length and three active quests.
PlayerData FullPlayer() {
  PlayerData data;
  data.fish = 1234;
  data.Gfish = 12;
  data.finishedTutorial = true;
  data.upgradesLevels = {1, 2, 3, 4, 5, 6};
  data.powerupUses = {7, 0, 99};
  data.characters = {true, false, true, false, true, false, true};
  data.questsAssignedTime = 638700000000000000ULL;
  data.lifeAssignedTime = 638700012345678901ULL;
  data.specialCurrency = 300;
  data.lives = 3;
  data.activeQuests = std::vector<std::shared_ptr<QuestSaving>>{
      Quest("CollectFishQuestEasy",
            {std::make_shared<CollectGoal>(0, "Collect 25 fish", false, 5, 25),
             std::make_shared<PowerupGoal>(2, "Use 3 powerups", false, 1, 3)}),
      Quest("DistanceQuestMedium",
            {std::make_shared<DistanceGoal>("Reach a distance of 150 blocks", true, 160, 150)}),
      Quest("PlayGamesQuestHard",
            {std::make_shared<GamePlayedGoal>("Play 5 Game", false, 4, 5),
             std::make_shared<IceSnapGoal>("Snap 40 ice blocks", false, 39, 40),
             std::make_shared<CollectGoal>(1, "Collect 10 snowflakes", true, 10, 10)}),
  };
  return data;
}

std::string ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "floe-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// Runs a command and returns its standard output; nothing when it fails.
std::optional<std::string> Output(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string output;
  char buffer[4096];
  for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
  if (pclose(pipe) != 0) return std::nullopt;
  return output;
}

// Write then read, in memory: what a save and the next start's load do with the bytes.
void OurRoundTrip(benchmark::State& state, const PlayerData& record) {
  std::vector<uint8_t> bytes = PlayerDataCodec::Encode(record);
  uint64_t before = AllocationCounter::Count();
  for (auto _ : state) {
    bytes = PlayerDataCodec::Encode(PlayerDataCodec::Decode(bytes));
    benchmark::DoNotOptimize(bytes.data());
  }
  uint64_t allocations = AllocationCounter::Count() - before;
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// Each iteration starts the peer, which times `kTrips` deserialize-and-serialize round trips of
// the same bytes after a warm-up; the iteration's time is one of those round trips.
void MonoRoundTrip(benchmark::State& state, const PlayerData& record) {
  constexpr int kTrips = 5000;
  std::string dir = ScratchDir();
  std::string sources = ResourcePath::SourceDir() + "/tests/progress/mono/";
  std::string peer = dir + "/Floe.exe";
  if (dir.empty() || !Output("mcs -nologo -out:" + peer + " " + sources + "SaveRecords.cs " +
                             sources + "SavePeer.cs")) {
    state.SkipWithError("cannot build the Mono peer (mono-mcs and mono-runtime needed)");
    return;
  }
  std::vector<uint8_t> bytes = PlayerDataCodec::Encode(record);
  std::ofstream(dir + "/player.qelm", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  std::string command = "mono " + peer + " bench " + dir + "/player.qelm " + std::to_string(kTrips);
  for (auto _ : state) {
    auto seconds = Output(command);
    if (!seconds) {
      state.SkipWithError("the Mono peer failed");
      break;
    }
    state.SetIterationTime(std::strtod(seconds->c_str(), nullptr) / kTrips);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  std::filesystem::remove_all(dir);
}

void BM_PlayerFileRoundTripOurCodec(benchmark::State& state) {
  OurRoundTrip(state, FullPlayer());
}
BENCHMARK(BM_PlayerFileRoundTripOurCodec);

void BM_PlayerFileRoundTripMonoBinaryFormatter(benchmark::State& state) {
  MonoRoundTrip(state, FullPlayer());
}
BENCHMARK(BM_PlayerFileRoundTripMonoBinaryFormatter)->UseManualTime()->Iterations(3);

void BM_DefaultRecordRoundTripOurCodec(benchmark::State& state) {
  OurRoundTrip(state, PlayerData::Default());
}
BENCHMARK(BM_DefaultRecordRoundTripOurCodec);

void BM_DefaultRecordRoundTripMonoBinaryFormatter(benchmark::State& state) {
  MonoRoundTrip(state, PlayerData::Default());
}
BENCHMARK(BM_DefaultRecordRoundTripMonoBinaryFormatter)->UseManualTime()->Iterations(3);

// SaveData then LoadData over real files: atomic replace with backup, flushes included.
void BM_PlayerFileSaveAndLoadThroughFiles(benchmark::State& state) {
  EngineOptions options;
  options.dataDir = ScratchDir();
  options.seed = 1;
  Engine engine(options);
  PlayerData d = FullPlayer();
  for (auto _ : state) {
    SaveSystem::SaveData(d.fish, d.Gfish, d.lives, d.upgradesLevels, d.powerupUses, d.characters,
                         d.activeQuests, d.questsAssignedTime, d.lifeAssignedTime,
                         d.specialCurrency, d.finishedTutorial);
    BackgroundWriter::WaitForPendingWrites();  // through the disk, as a save was before
    d = *SaveSystem::LoadData();
  }
  std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(BM_PlayerFileSaveAndLoadThroughFiles);

}  // namespace
}  // namespace floe
