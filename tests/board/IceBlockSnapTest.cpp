#include <gtest/gtest.h>

#include "board/BoardSceneFixture.h"
#include "board/Layers.h"
#include "board/SnapCounters.h"
#include "character/CharacterController.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace floe::testing {
namespace {

// The character on the left end of a fixed row at y = 0; a fixed cell at (6, 4) that no search
// reaches; block a, two cells upright at x = 6, y = 1 and 2, in the water beside the row's end.
constexpr const char* kBoard =
    "origin: 1 0\n"
    ".....#\n"
    "......\n"
    ".....a\n"
    ".....a\n"
    "P###..\n";

class IceBlockSnapTest : public BoardSceneFixture {
 protected:
  void SetUp() override {
    BoardSceneFixture::SetUp();
    LoadBoard(kBoard);
    searches_ = &scene_.astar->AddComponent<SearchCounter>();
  }
  SearchCounter* searches_ = nullptr;
  SnapCounter snaps_;
};

struct DropCase {
  const char* name;
  Vector2 to;  // where the lower cell is let go
  bool snaps;
};

void PrintTo(const DropCase& c, std::ostream* os) {
  *os << c.name;
}

class DropTest : public IceBlockSnapTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, SnapsOnlyBesideACellTheCharacterHasReached) {
  WaitForFirstSearch();
  Drag({6, 1}, GetParam().to);
  GameObject& block = Block('a');
  EXPECT_EQ(Ice('a').HasSnapped(), GetParam().snaps);
  EXPECT_EQ(snaps_.snaps, GetParam().snaps ? 1 : 0);
  Vector2 lower = block.GetChild(1).transform.position().xy();
  if (GetParam().snaps) {
    EXPECT_EQ(lower, IceBlock::Round(GetParam().to));  // on whole-number coordinates
    EXPECT_EQ(block.tag, "FixedBlock");
    EXPECT_EQ(block.GetChild(0).tag, "FixedBlock");
  } else {
    EXPECT_NEAR(lower.x, GetParam().to.x, 0.1);  // left where it was let go, still free
    EXPECT_NEAR(lower.y, GetParam().to.y, 0.1);
    EXPECT_EQ(block.tag, "IceBlock");
    EXPECT_EQ(block.GetChild(0).tag, "SmallBlock");
  }
}

INSTANTIATE_TEST_SUITE_P(Places, DropTest,
                         ::testing::Values(DropCase{"above_the_reached_row", {4, 1}, true},
                                           DropCase{"beside_the_reached_row_end", {5, 0.2f}, true},
                                           DropCase{
                                               "beside_an_unreached_fixed_cell", {6, 2}, false},
                                           DropCase{"in_open_water", {6, 1.4f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IceBlockSnapTest, TheGridIsSearchedOnceOneFrameAfterTheSnap) {
  WaitForFirstSearch();
  TouchDown(0, {6, 1});
  Step(7);
  for (float x : {5.5f, 5.0f, 4.5f, 4.0f}) {
    TouchMove(0, {x, 1});
    Step();
  }
  Step();
  TouchUp(0, {4, 1});
  Step();
  ASSERT_TRUE(Ice('a').HasSnapped());
  EXPECT_EQ(searches_->searches, 0);
  auto& character = *scene_.player->GetComponent<CharacterController>();
  EXPECT_TRUE(character.waypoints.empty());
  Step();
  EXPECT_EQ(searches_->searches, 1);
  EXPECT_EQ(character.waypoints.back(), Vector2(4, 2));  // up the snapped block
  Step(20);
  EXPECT_EQ(searches_->searches, 1);
  EXPECT_EQ(TagAt({4, 2}), "WalkableBlock");
}

TEST_F(IceBlockSnapTest, MarkersAreGreenWhereLettingGoWouldSnapAndWhiteElsewhere) {
  WaitForFirstSearch();
  auto markerColor = [this] {
    return Ice('a').holograms.at(0)->GetComponent<SpriteRenderer>()->color;
  };
  TouchDown(0, {6, 1});
  Step(7);
  TouchMove(0, {6, 1.3f});
  Step(2);
  EXPECT_EQ(markerColor(), IceBlock::kWhite);
  TouchMove(0, {4, 1});
  Step(2);
  EXPECT_EQ(markerColor(), IceBlock::kGreen);
  EXPECT_TRUE(Ice('a').holograms.at(1)->activeSelf());
  TouchUp(0, {4, 1});
  Step();
  EXPECT_TRUE(Ice('a').holograms.empty());
}

TEST_F(IceBlockSnapTest, SnapsBesideAPickupBeforeAnythingIsReached) {
  GameObject& pickup = GameObject::Create("Fish");
  pickup.tag = "Collectible";
  pickup.layer = Layers::kPickup;
  pickup.transform.SetPosition({5, 3, 0});
  pickup.AddComponent<CircleCollider2D>().isTrigger = true;
  Drag({6, 1}, {4, 2});  // the upper cell lands at (4, 3), left of the fish
  EXPECT_TRUE(Ice('a').HasSnapped());
}

class SnapBesideCharacterTest : public BoardSceneFixture {};

TEST_F(SnapBesideCharacterTest, SnapsBesideTheCharacterStandingInTheWater) {
  // No start cell: the character stands at (3, 0) in the water, the only thing to snap to.
  LoadBoard("origin: 1 0\n.....a\n.....a\n......\n");
  Drag({6, 1}, {4, 1});
  EXPECT_FALSE(Ice('a').HasSnapped());  // diagonal to the character
  Drag(Block('a').GetChild(1).transform.position().xy(), {3, 1});
  EXPECT_TRUE(Ice('a').HasSnapped());
}

TEST_F(IceBlockSnapTest, ARotationDuringTheHoldKeepsTheReleaseFromSnapping) {
  WaitForFirstSearch();
  TouchDown(0, {6, 1});
  Step(7);
  TouchMove(0, {4, 1});
  Step(2);
  TouchDown(1, {1, 8});  // a second finger turns the held block
  Step();
  EXPECT_TRUE(Ice('a').hasRotated);
  TouchUp(1, {1, 8});
  Step();
  TouchUp(0, {4, 1});
  Step();
  EXPECT_FALSE(Ice('a').HasSnapped());
  // Moving it once more clears the flag: the next release snaps.
  Drag(Block('a').GetChild(0).transform.position().xy(), {4, 1});
  EXPECT_TRUE(Ice('a').HasSnapped());
}

}  // namespace
}  // namespace floe::testing
