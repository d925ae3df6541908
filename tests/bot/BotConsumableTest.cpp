#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "board/BoardLoader.h"
#include "bot/Bot.h"
#include "platform/io/ResourcePath.h"
#include "platform/scene/BackgroundWriter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneRegistry.h"
#include "progress/GameManager.h"
#include "scenes/CampaignLevelScene.h"

namespace floe {
namespace {

struct StockCase {
  const char* name;
  int extraBlocks;
  int teleports;
  bool climbs;  // the character gets onto the far floe (row 7) or the end line above it
};

// Five rows of water and one free cell: when nothing it can lay helps any more, the bot drags
// consumables from their buttons, extra blocks first, then a teleport onto the ice out of reach;
// each taken from the stock only as it takes effect. With an empty stock it never gets across.
class BotConsumableTest : public ::testing::TestWithParam<StockCase> {};

TEST_P(BotConsumableTest, WhenNothingElseHelpsTheBotDrawsOnTheStock) {
  const StockCase& c = GetParam();
  auto loaded =
      BoardLoader::Load(ResourcePath::SourceDir() + "/tests/bot/boards/teleport_only.txt");
  ASSERT_TRUE(loaded) << loaded.error;
  SceneRegistry::Global().Register("BotConsumables",
                                   [l = *loaded.layout] { CampaignLevelScene::Build(l, ""); });
  EngineOptions options;
  options.dataDir = (std::filesystem::temp_directory_path() /
                     ("floe-botconsumables-" + std::to_string(::getpid()) + c.name))
                        .string();
  options.seed = 3;
  Engine engine(options);
  GameManager::CreateObject();
  engine.FlushAwake();
  GameManager& progress = *GameManager::instance;
  progress.SetPowerupUses(GameManager::extrablock, c.extraBlocks);
  progress.SetPowerupUses(GameManager::bomb, 0);
  progress.SetPowerupUses(GameManager::teleport, c.teleports);
  ASSERT_TRUE(engine.LoadSceneNow("BotConsumables"));
  Bot bot;
  for (int frame = 0; frame < 1500; ++frame) {
    bot.BeforeFrame(engine.input());
    engine.Frame(1.0f / 60.0f);
  }
  // With nothing left to lay, the snapped cell melts and the run ends: the character is gone.
  GameObject* player = GameObject::Find("Player");
  float y = player ? player->transform.position().y : -1.0f;
  int teleportsUsed = c.teleports - progress.GetPowerupUses(GameManager::teleport);
  int extraBlocksUsed = c.extraBlocks - progress.GetPowerupUses(GameManager::extrablock);
  EXPECT_EQ(bot.stats().teleports, teleportsUsed);
  EXPECT_EQ(bot.stats().extraBlocks, extraBlocksUsed);
  if (c.climbs) {
    EXPECT_GE(y, 6.5f);
    EXPECT_EQ(teleportsUsed, 1) << "one teleport is enough";
  } else {
    EXPECT_LT(y, 6.5f);
  }
  EXPECT_EQ(extraBlocksUsed, c.extraBlocks) << "the extra blocks come first";
  BackgroundWriter::WaitForPendingWrites();  // the engine's saves are done with the folder
  std::filesystem::remove_all(options.dataDir);
}

INSTANTIATE_TEST_SUITE_P(Stock, BotConsumableTest,
                         ::testing::Values(StockCase{"empty", 0, 0, false},
                                           StockCase{"teleport_only", 0, 1, true},
                                           StockCase{"extra_blocks_then_teleport", 2, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace floe
