#include <gtest/gtest.h>

#include <vector>

#include "pickups/Bomb.h"
#include "pickups/PickupRunFixture.h"
#include "pickups/RunTally.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/RectTransform.h"
#include "progress/GameManager.h"
#include "progress/SaveSystem.h"

namespace floe::testing {
namespace {

// The chunk "consumables": the penguin at (3, 0) on the bottom row, a rock on the ice at (5, 1),
// an island out of reach at (3, 5) and (4, 5) and water everywhere else near the start.
class ConsumableRunTest : public PickupRunFixture {
 protected:
  void Start(std::vector<int> uses = {3, 3, 3}) {
    WriteSave({.uses = uses});
    StartRun("consumables");
    StepSeconds(1.1f);  // the first search marks the bottom row reached
  }
  std::vector<int> SavedUses() {
    auto saved = SaveSystem::LoadData();
    return saved ? saved->powerupUses : std::vector<int>{};
  }
  std::vector<int> Stock() {
    auto& p = *GameManager::instance;
    return {p.GetPowerupUses(GameManager::extrablock), p.GetPowerupUses(GameManager::bomb),
            p.GetPowerupUses(GameManager::teleport)};
  }
  // The tag of what the board's queries find on the ice at a cell.
  std::string IceTag(Vector2 at) {
    Collider2D* hit = Physics2D::OverlapPoint(at, LayerBit(8));
    return hit ? hit->bodyOwnerOrSelf().tag : "";
  }
  bool Any(const char* name) { return GameObject::Find(name) != nullptr; }
};

TEST_F(ConsumableRunTest, AnExtraBlockSnapsBesideTheReachedIceAndIsTakenOnce) {
  Start();
  DragFromButton("ExtraBlockButton", {2, 1});
  StepSeconds(0.3f);
  EXPECT_EQ(IceTag({2, 1}), "WalkableBlock") << "the new block joined the board";
  EXPECT_EQ(Stock(), (std::vector<int>{2, 3, 3}));
  EXPECT_EQ(SavedUses(), (std::vector<int>{2, 3, 3}));
  EXPECT_EQ(CountLabel("ExtraBlockButton"), "x2");
  EXPECT_EQ(RunTally::Totals().consumablesUsed, 1);
  // Let go over open water, far from the ice: it goes, and the stock stays.
  DragFromButton("ExtraBlockButton", {1, 6});
  StepSeconds(0.3f);
  EXPECT_EQ(IceTag({1, 6}), "");
  EXPECT_EQ(Stock(), (std::vector<int>{2, 3, 3}));
}

TEST_F(ConsumableRunTest, ABombDestroysTheRockOnceAndIsNeverSpentOnNothing) {
  Start();
  ASSERT_EQ(IceTag({5, 1}), "Obstacle");
  DragFromButton("BombButton", {5.3f, 1.2f});
  EXPECT_TRUE(Logged("Destroyed Obstacle"));
  EXPECT_EQ(Stock(), (std::vector<int>{3, 2, 3}));
  EXPECT_EQ(SavedUses(), (std::vector<int>{3, 2, 3}));
  StepSeconds(1);
  EXPECT_EQ(IceTag({5, 1}), "WalkableBlock") << "the freed cell joined the reached ice";
  EXPECT_FALSE(Any("BombMarker")) << "the blast removes the marker";
  // The broken rock stays as a picture; a second bomb there, or one over water, costs nothing.
  DragFromButton("BombButton", {5, 1});
  StepSeconds(1);
  DragFromButton("BombButton", {2, 3});
  StepSeconds(1);
  EXPECT_EQ(Stock(), (std::vector<int>{3, 2, 3}));
  EXPECT_EQ(RunTally::Totals().consumablesUsed, 1);
  EXPECT_FALSE(Any("BombMarker"));
}

TEST_F(ConsumableRunTest, ATeleportPutsThePenguinOnAnUnreachedFloe) {
  Start();
  ASSERT_EQ(IceTag({3, 5}), "FixedBlock");
  DragFromButton("TeleportButton", {2.6f, 5.4f});
  // Put on (3, 5) exactly; the new search then sends it on along the floe.
  EXPECT_NEAR(PenguinAt().x, 3, 2.5f * kFrame + 1e-4f);
  EXPECT_EQ(PenguinAt().y, 5);
  EXPECT_EQ(IceTag({4, 5}), "WalkableBlock") << "a new search ran from there";
  EXPECT_EQ(Stock(), (std::vector<int>{3, 3, 2}));
  EXPECT_EQ(SavedUses(), (std::vector<int>{3, 3, 2}));
  EXPECT_FALSE(Any("TeleportMarker"));
  // Over water nothing moves and nothing is taken.
  DragFromButton("TeleportButton", {1, 8});
  EXPECT_EQ(PenguinAt().y, 5);
  EXPECT_EQ(Stock(), (std::vector<int>{3, 3, 2}));
}

// With nothing in stock a button is greyed: a press makes no marker, places nothing and takes
// nothing.
TEST_F(ConsumableRunTest, AnEmptyStockRefusesEveryConsumable) {
  Start({0, 0, 0});
  EXPECT_EQ(CountLabel("ExtraBlockButton"), "x0");
  DragFromButton("ExtraBlockButton", {2, 1});
  DragFromButton("BombButton", {5, 1});
  DragFromButton("TeleportButton", {3, 5});
  StepSeconds(1);
  EXPECT_EQ(IceTag({2, 1}), "");
  EXPECT_EQ(IceTag({5, 1}), "Obstacle");
  EXPECT_EQ(PenguinAt().y, 0);
  EXPECT_EQ(Stock(), (std::vector<int>{0, 0, 0}));
  for (const char* marker : {"ExtraBlock", "BombMarker", "TeleportMarker"})
    EXPECT_FALSE(Any(marker)) << marker;
  EXPECT_EQ(RunTally::Totals().consumablesUsed, 0);
}

// The pause panel lies over the buttons: a press there reaches no consumable.
TEST_F(ConsumableRunTest, ThePausePanelCoversTheButtons) {
  Start();
  Rect r = Named("PauseButton").GetComponent<RectTransform>()->screenRect();
  engine().input().FingerDown(0, {r.x + r.width / 2, r.y + r.height / 2});
  Step();
  engine().input().FingerUp(0, {r.x + r.width / 2, r.y + r.height / 2});
  Step();
  ASSERT_TRUE(Named("PausePanel").activeSelf());
  DragFromButton("BombButton", {5, 1});
  EXPECT_FALSE(Any("BombMarker"));
  EXPECT_EQ(IceTag({5, 1}), "Obstacle");
  EXPECT_EQ(Stock(), (std::vector<int>{3, 3, 3}));
}

TEST(ConsumableLabelTest, ShowsTheStockUpTo99) {
  EXPECT_EQ(ConsumableButton::CountLabel(0), "x0");
  EXPECT_EQ(ConsumableButton::CountLabel(98), "x98");
  EXPECT_EQ(ConsumableButton::CountLabel(99), "x99");
  EXPECT_EQ(ConsumableButton::CountLabel(250), "x99");
}

}  // namespace
}  // namespace floe::testing
