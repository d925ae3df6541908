#pragma once
// An engine with its own data directory, plus helpers to put player files there, read them
// back and look through the log for the save files' lines.

#include <string>
#include <string_view>
#include <vector>

#include "progress/PlayerData.h"
#include "support/EngineFixture.h"

namespace floe::testing {

constexpr int64_t kMinute = 60LL * 10'000'000;  // in clock ticks
constexpr int64_t kHour = 60 * kMinute;

class SaveFixture : public EngineFixture {
 protected:
  std::string DataFile(const std::string& name) const { return (dataDir_ / name).string(); }
  std::string PlayerPath() const { return DataFile("newPlayerData.qelm"); }
  void WritePlayer(const PlayerData& data) const;
  // The player file on disk, decoded (fails the test when it does not read).
  PlayerData ReadPlayer() const;
  // Log lines containing `part`, of any level, or of `level` only.
  int LoggedContaining(std::string_view part) const;
  int LoggedContaining(std::string_view part, LogLevel level) const;
  // Names of the files in the data directory, sorted.
  std::vector<std::string> DataFiles() const;
  // Uses a data directory that cannot be created: its parent is a regular file.
  void UseUnwritableDataDir();
};

// Three quests as the rotation would save them, with every kind of goal.
std::vector<std::shared_ptr<QuestSaving>> SampleQuests();

}  // namespace floe::testing
