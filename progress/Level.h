#pragma once
// Progress of one campaign level.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "progress/SaveField.h"

namespace floe {

class Level {
 public:
  Level() = default;
  // Stars already earned count as rewarded.
  Level(int32_t id, std::optional<std::string> levelName, bool completed, int32_t stars,
        bool locked);

  void Complete() { Completed = true; }
  // Stars only grow; a finish with fewer stars changes nothing.
  void Complete(int32_t stars);
  void Lock() { Locked = true; }
  void Unlock() { Locked = false; }
  // Records that the reward has been paid for `stars` stars in total.
  void GiveRewards(int32_t stars);

  int32_t ID = 0;
  std::optional<std::string> LevelName;  // null in some saved files, and kept so
  bool Completed = false;
  int32_t Stars = 0;
  bool Locked = false;
  int32_t AwardsGiven = 0;

  static constexpr const char* kClassName = "Level";
  // The saved members in file order.
  static constexpr auto Fields() {
    return std::tuple{
        SaveProperty("ID", &Level::ID),
        SaveProperty("LevelName", &Level::LevelName),
        SaveProperty("Completed", &Level::Completed),
        SaveProperty("Stars", &Level::Stars),
        SaveProperty("Locked", &Level::Locked),
        SaveProperty("AwardsGiven", &Level::AwardsGiven),
    };
  }
};

}  // namespace floe
