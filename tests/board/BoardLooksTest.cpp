#include <gtest/gtest.h>

#include <algorithm>

#include "board/BlockLook.h"
#include "board/BoardSceneFixture.h"
#include "board/WaterTiles.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "run/CameraMovement.h"

namespace floe::testing {
namespace {

// The character at the bottom left with a reached row beside it; block a floats beside the
// row's end; a tall board the camera has to climb.
constexpr const char* kBoard =
    "origin: 1 0\n"
    "######\n"
    "......\n"
    "......\n"
    "......\n"
    "......\n"
    "......\n"
    "......\n"
    "......\n"
    "......\n"
    "......\n"
    ".....a\n"
    ".....a\n"
    "P###..\n";

class BoardLooksTest : public BoardSceneFixture {
 protected:
  void SetUp() override {
    BoardSceneFixture::SetUp();
    LoadBoard(kBoard);
  }
  // The pictures of block a's cells: the ice first, then the shadow.
  std::vector<SpriteRenderer*> CellPictures(std::size_t cell) const {
    return Block('a').GetChild(cell).GetComponents<SpriteRenderer>();
  }
  // Whether an enabled water tile covers the point.
  static bool WaterAt(const WaterTiles& water, Vector2 p) {
    for (GameObject* tile : water.gameObject().children()) {
      auto* sprite = tile->GetComponent<SpriteRenderer>();
      Vector2 c = tile->transform.position().xy(), half = sprite->size * 0.5f;
      if (sprite->enabled() && std::abs(p.x - c.x) <= half.x && std::abs(p.y - c.y) <= half.y)
        return true;
    }
    return false;
  }
};

TEST_F(BoardLooksTest, AFreeBlockFloatsOverItsShadowUntilItSnapsIntoTheBoardsIce) {
  Step();
  for (std::size_t cell : {0u, 1u}) {
    auto pictures = CellPictures(cell);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0]->sprite, "ice_free.svg");
    EXPECT_TRUE(pictures[1]->enabled());
    EXPECT_LT(pictures[1]->sortingOrder(), pictures[0]->sortingOrder());  // the shadow lies below
  }
  WaitForFirstSearch();
  Drag({6, 1}, {5.2f, 1.1f});  // over (5, 1) and (5, 2): nothing reached beside them
  EXPECT_FALSE(Block('a').GetComponent<BlockLook>()->showsFixed());
  EXPECT_EQ(CellPictures(0)[0]->sprite, "ice_free.svg");
  Drag({5.2f, 1.1f}, {4, 1});  // on the reached cell (4, 0): snaps
  ASSERT_TRUE(Ice('a').HasSnapped());
  for (std::size_t cell : {0u, 1u}) {
    auto pictures = CellPictures(cell);
    EXPECT_EQ(pictures[0]->sprite, "ice_0.svg");  // the look of the board's own cells
    EXPECT_FALSE(pictures[1]->enabled());
  }
}

TEST_F(BoardLooksTest, WaterCoversTheWholeViewAsTheCameraClimbs) {
  auto* water = GameObject::Find("Water")->GetComponent<WaterTiles>();
  ASSERT_NE(water, nullptr);
  Camera& camera = *scene_.camera;
  camera.gameObject().GetComponent<CameraMovement>()->SetEnabled(false);  // placed by hand here
  for (float y : {0.0f, 7.5f, 40.0f, -3.0f}) {
    SCOPED_TRACE(y);
    Vector3 at = camera.transform().position();
    camera.transform().SetPosition({at.x, y, at.z});
    Step();
    Vector2 lo = camera.viewMin(), hi = camera.viewMax();
    for (float fx = 0; fx <= 1; fx += 0.125f)
      for (float fy = 0; fy <= 1; fy += 0.125f)
        EXPECT_TRUE(WaterAt(*water, {lo.x + (hi.x - lo.x) * fx, lo.y + (hi.y - lo.y) * fy}))
            << fx << " " << fy;
  }
  // A tile is kept for reuse rather than made anew each frame.
  std::size_t tiles = water->tileCount();
  Step(5);
  EXPECT_EQ(water->tileCount(), tiles);
}

}  // namespace
}  // namespace floe::testing
