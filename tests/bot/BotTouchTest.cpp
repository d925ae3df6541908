#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board/BoardLoader.h"
#include "board/IceBlock.h"
#include "bot/Bot.h"
#include "platform/io/ResourcePath.h"
#include "platform/scene/BackgroundWriter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneRegistry.h"
#include "scenes/BoardScene.h"

namespace floe {
namespace {

// The bot's only way to act is the input layer: on a board whose touch input is taken away it
// presses, drags and lifts, and nothing moves or snaps; with the touch input the same frames
// snap the blocks.
class BotTouchTest : public ::testing::TestWithParam<bool> {};

TEST_P(BotTouchTest, TheBotMovesBlocksOnlyThroughTheTouchInput) {
  bool withTouchInput = GetParam();
  auto loaded = BoardLoader::Load(ResourcePath::SourceDir() + "/tests/bot/boards/two_steps.txt");
  ASSERT_TRUE(loaded) << loaded.error;
  SceneRegistry::Global().Register("BotTouch", [l = *loaded.layout] { BoardScene::Build(l); });
  EngineOptions options;
  options.dataDir =
      (std::filesystem::temp_directory_path() / ("floe-bottouch-" + std::to_string(::getpid())))
          .string();
  options.seed = 4;
  Engine engine(options);
  ASSERT_TRUE(engine.LoadSceneNow("BotTouch"));
  if (!withTouchInput) GameObject::Destroy(GameObject::Find("ClickManager"));
  std::vector<GameObject*> blocks;
  std::vector<Vector3> before;
  for (auto& object : engine.objects()) {
    if (object && object->GetComponent<IceBlock>()) {
      blocks.push_back(object.get());
      before.push_back(object->transform.position());
    }
  }
  ASSERT_EQ(blocks.size(), 2u);
  Bot bot;
  for (int frame = 0; frame < 420; ++frame) {
    bot.BeforeFrame(engine.input());
    engine.Frame(1.0f / 60.0f);
  }
  int snapped = 0;
  for (GameObject* block : blocks) snapped += block->GetComponent<IceBlock>()->HasSnapped();
  if (withTouchInput) {
    EXPECT_EQ(snapped, 2);
    EXPECT_EQ(bot.stats().moves, 2);
  } else {
    EXPECT_EQ(snapped, 0);
    EXPECT_EQ(bot.stats().moves, 0);
    EXPECT_GT(bot.stats().missed, 0) << "it did try";
    for (std::size_t i = 0; i < blocks.size(); ++i)
      EXPECT_EQ(blocks[i]->transform.position(), before[i]) << "block " << i << " moved";
  }
  BackgroundWriter::WaitForPendingWrites();  // the engine's saves are done with the folder
  std::filesystem::remove_all(options.dataDir);
}

INSTANTIATE_TEST_SUITE_P(TouchInput, BotTouchTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "present" : "taken_away"; });

}  // namespace
}  // namespace floe
