#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/SpriteRenderer.h"
#include "platform/render/screen/HeadlessPresenter.h"
#include "support/EngineFixture.h"

namespace floe::testing {

// An engine drawing into the headless software screen, with its own assets folder holding
// plain test pictures: "square.svg" is a white square, "left_half.svg" a square whose left
// half is white and right half transparent.
class RenderFixture : public EngineFixture {
 protected:
  static constexpr Color kBackground{0, 0, 0, 1};
  RenderFixture(int width = 540, int height = 960);
  void SetUp() override;
  void TearDown() override;

  // A main camera at (x, y) with a black background.
  Camera& AddBlackCamera(Vector2 at, float size);
  SpriteRenderer& AddSprite(Vector2 at, Color color, int order = 0,
                            const std::string& sprite = "square.svg");
  // Runs one frame and draws it.
  void DrawFrame();
  Color Pixel(Vector2 screen) const;
  Color PixelAtWorld(Vector2 world) const;
  void WriteAsset(const std::string& relative, const std::string& text) const;

  std::filesystem::path assetsDir_;
  std::unique_ptr<HeadlessPresenter> screen_;
};

// Channel-wise comparison of colours within a tolerance (0..1 per channel).
::testing::AssertionResult ColorNear(Color actual, Color expected, float tolerance = 0.02f);

}  // namespace floe::testing
