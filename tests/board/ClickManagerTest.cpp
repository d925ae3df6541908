/*
 * Plays touches on a small board and checks when they turn a block, drag it or leave it alone.
 * What a finger does depends on how long it is down, whether it moves and what it first touched,
 * so the tests vary the frames stepped between touch events. They then read the block's angle and
 * position, which start at 0 and (3, 5).
 */
#include <gtest/gtest.h>

#include "board/BoardSceneFixture.h"
#include "board/ClickManager.h"
#include "platform/core/Math.h"
#include "run/InGame.h"

namespace floe::testing {
namespace {

// Block a lies flat at y = 5, x = 3 and 4, turning about (3, 5); water all around it.
constexpr const char* kBoard =
    "origin: 1 0\n"
    "......\n"
    "..aa..\n"
    "......\n"
    "......\n"
    "......\n"
    "......\n"
    "..P...\n";

class ClickManagerTest : public BoardSceneFixture {
 protected:
  void SetUp() override {
    BoardSceneFixture::SetUp();
    LoadBoard(kBoard);
  }
  float Angle() const { return Mathf::NormalizeAngle(Block('a').transform.rotation()); }
  Vector3 Position() const { return Block('a').transform.position(); }
};

// A press of a given length and the angle in degrees that the block must have afterwards.
struct PressCase {
  const char* name;
  int frames;  // frames the finger stays down before it is lifted
  float angle;
};

void PrintTo(const PressCase& c, std::ostream* os) {
  *os << c.name;
}

class PressTest : public ClickManagerTest, public ::testing::WithParamInterface<PressCase> {};

// The finger lands on the second cell, not on the pivot, and the position must still come out
// unchanged. The durations below put the limit for a tap between 9 and 14 frames.
TEST_P(PressTest, OnlyAShortTapTurnsTheBlock) {
  Tap({4, 5}, GetParam().frames);
  EXPECT_FLOAT_EQ(Angle(), GetParam().angle);
  EXPECT_EQ(Position(), Vector3(3, 5, 0));  // a finger held still never drags
}

INSTANTIATE_TEST_SUITE_P(Durations, PressTest,
                         ::testing::Values(PressCase{"tap_of_0_05_s", 2, 90},
                                           PressCase{"tap_of_0_2_s", 9, 90},
                                           PressCase{"press_of_0_3_s", 14, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClickManagerTest, AMoveAfterTheHoldTimeDragsTheBlockKeepingTheFingersOffset) {
  TouchDown(0, {4.2f, 5.3f});
  Step(7);  // 0.14 s
  for (int i = 1; i <= 10; ++i) {
    // The grab is (1.2, 0.3) away from the block's position. Ten moves of 0.2 take the finger down
    // to y = 3.3, so the block should end at (3, 3); without the offset it would sit at (4.2,
    // 3.3).
    TouchMove(0, {4.2f, 5.3f - 0.2f * static_cast<float>(i)});
    Step();
  }
  // One more frame, because the last move is carried out at the next physics step.
  Step();
  // The block follows the finger with the offset of the grab.
  Vector3 at = Position();
  EXPECT_NEAR(at.x, 3, 0.05);
  EXPECT_NEAR(at.y, 3, 0.05);
  EXPECT_TRUE(Ice('a').isBeingHeld);
  TouchUp(0, {4.2f, 3.3f});
  Step();
  EXPECT_FLOAT_EQ(Angle(), 0);  // a drag is no tap
}

TEST_F(ClickManagerTest, AfterACancelledDragATouchOnTheWaterMovesNoBlock) {
  TouchDown(0, {4, 5});
  Step(7);
  TouchMove(0, {4, 4});
  Step(2);
  ASSERT_TRUE(Ice('a').isBeingHeld);
  engine().input().FingerCancel(0);
  Step();
  // Read after the cancel has been handled, so only the new touch could change it.
  Vector3 held = Position();
  TouchDown(0, {2, 2});
  Step(7);
  for (int i = 1; i <= 5; ++i) {
    TouchMove(0, {2, 2 - 0.2f * static_cast<float>(i)});
    Step();
  }
  EXPECT_EQ(Position(), held);
}

TEST_F(ClickManagerTest, AMoveBeforeTheHoldTimeDoesNotDrag) {
  TouchDown(0, {4, 5});
  Step(2);
  // The finger has been down for 2 frames only, while the dragging tests wait 7 before they move.
  TouchMove(0, {4, 3});
  Step(2);
  EXPECT_EQ(Position(), Vector3(3, 5, 0));
  EXPECT_FALSE(Ice('a').isBeingHeld);
}

TEST_F(ClickManagerTest, ATouchOnTheWaterDragsNothing) {
  TouchDown(0, {2, 3});
  Step(7);
  // The finger slides onto the block, but what it drags was settled where it came down.
  TouchMove(0, {4, 5});
  Step(3);
  EXPECT_EQ(Position(), Vector3(3, 5, 0));
  EXPECT_EQ(GameObject::Find("ClickManager")->GetComponent<ClickManager>()->iceBlock, nullptr);
}

TEST_F(ClickManagerTest, ASecondFingerTurnsTheDraggedBlockOnce) {
  TouchDown(0, {4, 5});
  Step(7);
  TouchMove(0, {4, 4});
  Step();
  TouchDown(1, {1, 1});
  Step(5);
  // Checked while both fingers are still down: five frames with the second one give a single
  // quarter turn, and lifting them adds none.
  EXPECT_FLOAT_EQ(Angle(), 90);
  TouchUp(1, {1, 1});
  TouchUp(0, {4, 4});
  Step();
  EXPECT_FLOAT_EQ(Angle(), 90);
}

TEST_F(ClickManagerTest, ATapOnTheWaterTurnsTheLastGrabbedBlockAgainIfItHasNotMoved) {
  Tap({4, 5});
  // This tap hits no block, so it falls back on the one grabbed before: 90 + 90 = 180.
  Tap({1, 1});
  EXPECT_FLOAT_EQ(Angle(), 180);
}

TEST_F(ClickManagerTest, TouchesAreIgnoredWhilePausedOrAfterTheCharacterFell) {
  Step();  // the run starts and sets both flags; the test sets them after that
  InGame::gamePaused = true;
  Tap({4, 5});
  InGame::gamePaused = false;
  InGame::playerAlive = false;
  Tap({4, 5});
  EXPECT_FLOAT_EQ(Angle(), 0);
  InGame::playerAlive = true;
  // The same tap now works, which shows that the flags held the earlier ones back. An angle of 90
  // also means that neither of those was carried out late.
  Tap({4, 5});
  EXPECT_FLOAT_EQ(Angle(), 90);
}

}  // namespace
}  // namespace floe::testing
