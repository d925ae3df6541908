#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board/BoardObjects.h"
#include "board/BoardSceneFixture.h"
#include "board/Layers.h"
#include "board/SnapCounters.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace floe::testing {
namespace {

// Once the first search has run, the character's cell (1, 0), the row (2..4, 0) and the cell
// (1, 1) above the character are reached; (6, 3) is a fixed cell nothing reaches.
constexpr const char* kBoard =
    "origin: 1 0\n"
    ".....#\n"
    "......\n"
    "#.....\n"
    "P###..\n";

enum class Kind { block, extraBlock, bomb, teleport };

struct MarkerCase {
  const char* name;
  Kind kind;
  Vector2 at;  // where the one-cell block or marker is let go
  bool barrier;
  int snapEvents;
  int searches;  // "BreadthFirstSearch" sent to "A*" in the frames after the release
  Color shown;   // the marker's colour while held there
  std::vector<std::string> logged;
};

void PrintTo(const MarkerCase& c, std::ostream* os) {
  *os << c.name;
}

class IceBlockMarkerTest : public BoardSceneFixture,
                           public ::testing::WithParamInterface<MarkerCase> {
 protected:
  void SetUp() override {
    BoardSceneFixture::SetUp();
    LoadBoard(kBoard);
    searches_ = &scene_.astar->AddComponent<SearchCounter>();
    // An obstacle lying in the water at (6, 1), where the bomb's marker is let go.
    GameObject& obstacle = GameObject::Create("Obstacle");
    obstacle.tag = "Obstacle";
    obstacle.layer = Layers::kHazard;
    obstacle.transform.SetPosition({6, 1, 0});
    obstacle.AddComponent<BoxCollider2D>().SetSize({1, 1});
  }

  // A one-cell block of the given kind, made as the scene makes its blocks, out of the way.
  IceBlock& MakeMarker(Kind kind, bool barrier) {
    GameObject& root = BoardObjects::CreateFreeBlock({"Marker", {{3, 3}}, {3, 3}});
    auto& block = *root.GetComponent<IceBlock>();
    block.isExtraBlock = kind == Kind::extraBlock;
    block.isBomb = kind == Kind::bomb;
    block.isTeleport = kind == Kind::teleport;
    block.barrierUnderneath = barrier;
    block.blockPlacementTemplate = [this](Vector3 at) -> GameObject& {
      ++placements_;
      GameObject& effect = GameObject::Create("Placement");
      effect.transform.SetPosition(at);
      return effect;
    };
    if (kind == Kind::bomb || kind == Kind::teleport) {
      // A consumable's marker lies over the cell it aims at: it neither pushes nor is found.
      GameObject& cell = root.GetChild(0);
      cell.layer = Layers::kMarker;
      GameObject::Destroy(cell.GetComponent<CircleCollider2D>());
    }
    return block;
  }

  SearchCounter* searches_ = nullptr;
  SnapCounter snaps_;
  int placements_ = 0;
};

TEST_P(IceBlockMarkerTest, EachKindSnapsOnlyWhereItsMarkerQualifies) {
  const MarkerCase& c = GetParam();
  WaitForFirstSearch();
  IceBlock& block = MakeMarker(c.kind, c.barrier);
  Step();
  TouchDown(0, {2, 3});  // a finger on the water: touch input grabs nothing
  Step();
  block.gameObject().SendMessage("HoldStarted");
  block.transform().SetPosition({c.at.x, c.at.y, 0});
  Step(2);
  ASSERT_EQ(block.holograms.size(), 1u);
  EXPECT_EQ(block.holograms[0]->GetComponent<SpriteRenderer>()->color, c.shown);
  EXPECT_EQ(snaps_.snaps, 0);
  TouchUp(0, {2, 3});
  Step();
  EXPECT_EQ(snaps_.snaps, c.snapEvents);
  EXPECT_EQ(block.HasSnapped(), c.snapEvents > 0);
  EXPECT_EQ(placements_, c.kind == Kind::extraBlock ? c.snapEvents : 0);
  for (const std::string& line : c.logged) EXPECT_TRUE(Logged(line)) << line;
  Step(3);
  EXPECT_EQ(searches_->searches, c.searches);
}

const Color kGreen = IceBlock::kGreen, kWhite = IceBlock::kWhite, kRed = IceBlock::kRed;

INSTANTIATE_TEST_SUITE_P(
    Kinds, IceBlockMarkerTest,
    ::testing::Values(
        // (5, 0) lies right of the reached row's end.
        MarkerCase{"block_beside_a_reached_cell", Kind::block, {5, 0}, false, 1, 1, kGreen, {}},
        MarkerCase{"block_over_a_barrier", Kind::block, {5, 0}, true, 0, 0, kRed, {}},
        // (2, 1) has reached cells below and to the left: one snap for each.
        MarkerCase{"extra_block_beside_two_reached_cells",
                   Kind::extraBlock,
                   {2, 1},
                   false,
                   2,
                   1,
                   kGreen,
                   {"Snapped down", "Snapped left"}},
        MarkerCase{"extra_block_over_a_barrier",
                   Kind::extraBlock,
                   {2, 1},
                   true,
                   2,
                   1,
                   kRed,
                   {"Snapped down", "Snapped left"}},
        MarkerCase{"extra_block_in_open_water", Kind::extraBlock, {5, 2}, false, 0, 0, kWhite, {}},
        MarkerCase{"bomb_over_an_obstacle", Kind::bomb, {6, 1}, false, 1, 0, kGreen, {}},
        MarkerCase{"bomb_over_an_obstacle_and_a_barrier", Kind::bomb, {6, 1}, true, 1, 0, kRed, {}},
        MarkerCase{"bomb_over_a_reached_cell", Kind::bomb, {3, 0}, false, 0, 0, kWhite, {}},
        MarkerCase{
            "teleport_over_an_unreached_cell", Kind::teleport, {6, 3}, false, 1, 1, kGreen, {}},
        MarkerCase{
            "teleport_over_a_reached_cell", Kind::teleport, {2, 0}, false, 0, 0, kWhite, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IceBlockRoundTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    Vector2 in, out;
  };
  for (Case c : {Case{{2.5f, -1.5f}, {2, -2}}, Case{{3.5f, -0.5f}, {4, 0}},
                 Case{{0.49f, 5.51f}, {0, 6}}, Case{{-2.5f, 7}, {-2, 7}}})
    EXPECT_EQ(IceBlock::Round(c.in), c.out) << c.in.x << "," << c.in.y;
}

}  // namespace
}  // namespace floe::testing
