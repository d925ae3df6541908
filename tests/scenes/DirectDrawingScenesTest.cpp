#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/render/screen/HeadlessPresenter.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace floe::testing {
namespace {

// The game's own screens with its own pictures and fonts at a phone's full size: drawn
// straight into the headless screen they are exactly what SDL draws, stretching every
// picture itself, alpha included.
class DirectDrawingScenesTest : public EngineFixture,
                                public ::testing::WithParamInterface<std::string> {
 protected:
  DirectDrawingScenesTest() {
    options_.screenWidth = 1080;
    options_.screenHeight = 1920;
  }
  void SetUp() override {
    EngineFixture::SetUp();
    screen_ = std::make_unique<HeadlessPresenter>(engine());
    RegisterScenes();
    ASSERT_TRUE(engine().LoadSceneNow(GetParam()));
    Step(40);  // past the scene's first animations
  }
  void TearDown() override {
    screen_.reset();
    EngineFixture::TearDown();
  }
  // The frame as a PNG's bytes: the same bytes for the same pixels.
  std::string Screenshot(const std::string& name) {
    screen_->Draw();
    std::string path = (dataDir_ / (name + ".png")).string();
    EXPECT_TRUE(screen_->SaveScreenshot(path));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::unique_ptr<HeadlessPresenter> screen_;
};

TEST_P(DirectDrawingScenesTest, DrawsSdlsPixels) {
  ASSERT_TRUE(screen_->renderer().drawsDirectly());
  std::string direct = Screenshot("direct");
  screen_->renderer().SetDirectDrawing(false);
  screen_->renderer().textures().SetStretching(false);
  std::string bySdl = Screenshot("sdl");
  EXPECT_GT(direct.size(), 10000u);  // a picture, not an empty screen
  EXPECT_TRUE(direct == bySdl);
}

INSTANTIATE_TEST_SUITE_P(Scenes, DirectDrawingScenesTest,
                         ::testing::Values("Sandbox", "EndlessGame", "MainScreen", "Shop"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace floe::testing
