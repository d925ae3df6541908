#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board/IceBlock.h"
#include "bot/BoardView.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteBounds.h"
#include "platform/render/SpriteRenderer.h"
#include "run/EndlessRunFixture.h"

namespace floe::testing {
namespace {

class EndlessViewTest : public EndlessRunFixture, public ::testing::WithParamInterface<float> {
 protected:
  // The melt chunk's one-cell block b, at row 6 of the first chunk.
  GameObject* SingleCellBlock() {
    for (auto& object : engine().objects())
      if (object && object->GetComponent<IceBlock>() &&
          std::abs(object->transform.position().y - 6) < 0.01f)
        return object.get();
    return nullptr;
  }
  // How far a free cell's pictures reach above and below its centre, its glow included.
  static float DrawnHalfHeight(GameObject& block) {
    Vector2 centre = block.transform.position().xy();
    float half = 0;
    for (SpriteRenderer* sprite : block.GetComponentsInChildren<SpriteRenderer>()) {
      if (!sprite->enabled() || sprite->sprite.empty()) continue;
      SpriteBounds box = SpriteBounds::Of(*sprite);
      half = std::max({half, box.max.y - centre.y, centre.y - box.min.y});
    }
    return half;
  }
};

// The run goes on while any block's pictures touch the view, so a block the view's lower edge
// cuts must show enough of itself to be pressed: a sliver of a block left behind under the
// penguin kept runs going that nobody could play on. The penguin stops up to a tenth of a unit
// short of the cell it walks to, so it is checked standing on its row and that far below it.
TEST_P(EndlessViewTest, EveryFreeCellUnderThePenguinThatTheEndTestSeesCanBePressed) {
  StartRun("melt");
  StepSeconds(1.1f);
  ASSERT_TRUE(StepUntil([&] { return Character()->waypoints.empty(); }, 5));
  Transform& penguin = Character()->transform();
  float row = std::round(penguin.position().y);
  penguin.SetPosition({penguin.position().x, row - GetParam(), 0});
  Step();  // the camera follows
  GameObject* single = SingleCellBlock();
  ASSERT_NE(single, nullptr);
  float half = DrawnHalfHeight(*single);
  ASSERT_GE(half, 0.5f);
  auto view = BoardView::Read();
  ASSERT_TRUE(view);
  Camera& camera = *Camera::main();
  int seen = 0;
  for (int r = -6; r <= 0; ++r) {
    float y = row + static_cast<float>(r);
    if (!camera.IsVisible({1 - half, y - half}, {1 + half, y + half})) continue;
    ++seen;
    EXPECT_TRUE(view->PressPoint({1, y})) << "a free cell " << -r << " rows under the penguin's";
  }
  EXPECT_GE(seen, 2);  // the penguin's row and the one under it at least
}

INSTANTIATE_TEST_SUITE_P(StandingOffsets, EndlessViewTest, ::testing::Values(0.0f, 0.1f),
                         [](const auto& info) { return info.index == 0 ? "OnItsRow" : "Short"; });

}  // namespace
}  // namespace floe::testing
