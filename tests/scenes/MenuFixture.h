#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "progress/GameManager.h"
#include "support/EngineFixture.h"

namespace floe {
class MainScreenManager;
}

namespace floe::testing {

// The game's own scenes over a player file written first: the progress store reads it, and
// the scenes are loaded by name as the game does. Objects are found by path of names from a
// root object ("Shop/TopBar/Fish").
class MenuFixture : public EngineFixture {
 protected:
  struct Save {
    int fish = 0;
    int gfish = 0;
    std::vector<int32_t> upgrades = std::vector<int32_t>(6, 0);
    std::vector<int32_t> uses = {3, 3, 3};
    int lives = 5;
    uint64_t livesStamp = 0;
    std::vector<bool> characters = {true, false, false, false, false, false, false};
    int candy = 0;
    bool tutorial = true;
  };
  void WriteSave(const Save& save);
  // The long-lived objects as the game starts them (the progress store reads the file, the
  // services start), then the scene, loaded now and run one frame.
  void StartGame(const std::string& scene);
  void Restart(const std::string& scene);

  GameObject* Object(const std::string& path) const;
  Button& ButtonAt(const std::string& path) const;
  // A finger down and up on the middle of the object's rectangle, through the input path.
  void Tap(const std::string& path);
  std::string Text(const std::string& path) const;
  bool Active(const std::string& path) const;

  std::string SaveFileBytes() const;
  // The names of the analytics events recorded so far, in order.
  std::vector<std::string> AnalyticsEvents() const;
  GameManager& store() const { return *GameManager::instance; }
  MainScreenManager& mainScreen() const;
  // Opens the main screen and walks its panels as a new player would: the consent, the screen,
  // the start choice, the extra options and the quests, calling `look` on each ("consent",
  // "main screen", "start choice", "more options", "quests"). The quests stay open.
  void WalkTheMainScreen(const std::function<void(const std::string& step)>& look);
};

}  // namespace floe::testing
