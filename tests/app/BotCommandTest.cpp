// The bot's runs in one process, each a start of the game of its own.

#include "app/BotCommand.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "run/InGameEvents.h"

namespace floe {
namespace {

// Each start restores the quests from the player file and subscribes their goals, which never
// unsubscribe. A run played after others in the same process must start with only its own
// start's goals on the bus: goals of earlier starts would count every later pickup for nobody,
// hold their memory, and make every raise and subscription slower run after run.
TEST(BotCommandTest, ARunAfterOthersInOneProcessHasOnlyItsOwnStartsGoalsOnTheBus) {
  std::string dir =
      (std::filesystem::temp_directory_path() / ("floe-botcommand-" + std::to_string(::getpid())))
          .string();
  auto handlersAfter = [&](int runs, const std::string& name) {
    std::ostringstream out, err;
    RunBotCommand({"--runs", std::to_string(runs), "--seed", "4", "--max-frames", "120",
                   "--data-dir", dir + name},
                  out, err, nullptr);
    EXPECT_NE(out.str().find("runs " + std::to_string(runs)), std::string::npos) << err.str();
    std::filesystem::remove_all(dir + name);
    return InGameEvents::OnItemCollected.HandlerCount() + InGameEvents::OnGameOver.HandlerCount() +
           InGameEvents::OnIceBlockSnap.HandlerCount();
  };
  std::size_t firstStart = handlersAfter(1, "a");
  EXPECT_GT(firstStart, 0u) << "the quests' goals listen";
  handlersAfter(3, "b");
  EXPECT_EQ(handlersAfter(1, "c"), firstStart) << "a first start in a fresh folder, as before";
}

}  // namespace
}  // namespace floe
