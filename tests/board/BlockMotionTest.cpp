#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "board/BlockMotion.h"
#include "board/BoardSceneFixture.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldRenderer.h"
#include "platform/scene/Time.h"
#include "run/EffectPulse.h"
#include "run/MotionSetting.h"

namespace floe::testing {
namespace {

// Block a lies flat at y = 5 in open water; block b is one cell at (5, 2), next to nothing.
constexpr const char* kBoard =
    "origin: 1 0\n"
    "......\n"
    "......\n"
    "..aa..\n"
    "......\n"
    "......\n"
    "....b.\n"
    "......\n"
    "..P...\n";

// One frame as the game knows it (every object but the effects' pictures: names, tags, poses,
// colliders) and as it is drawn (the angle of block a's first cell on screen).
struct Frame {
  std::string state;
  float drawnDegrees = 0;
  float rulesDegrees = 0;
};

std::string StateOf(const Engine& engine) {
  std::ostringstream out;
  out.precision(9);
  for (const auto& owned : engine.objects()) {
    const GameObject* object = owned.get();
    if (!object || object->GetComponent<EffectPulse>()) continue;
    Vector3 p = object->transform.position();
    Vector2 s = object->transform.lossyScale();
    out << object->name << ' ' << object->tag << ' ' << object->activeInHierarchy() << ' '
        << object->IsDestroying() << ' ' << p.x << ',' << p.y << ',' << p.z << ' '
        << object->transform.rotation() << ' ' << s.x << ',' << s.y;
    for (const Collider2D* c : object->GetComponents<Collider2D>()) out << " c" << c->enabled();
    out << '\n';
  }
  return out.str();
}

class BlockMotionTest : public BoardSceneFixture {
 protected:
  float DrawnDegrees(const GameObject& cell) {
    auto* picture = cell.GetComponent<SpriteRenderer>();
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    for (const auto& placed : WorldRenderer::Layout(screen))
      if (placed.sprite == picture) return Mathf::NormalizeAngle(-placed.clockwiseDegrees);
    ADD_FAILURE() << "block a's cell is not drawn";
    return 0;
  }
  Frame Record() {
    const GameObject& cell = Block('a').GetChild(0);
    return {StateOf(engine()), DrawnDegrees(cell),
            Mathf::NormalizeAngle(cell.transform.rotation())};
  }
  void StepRecording(std::vector<Frame>& frames, int count) {
    for (int i = 0; i < count; ++i) {
      Step();
      frames.push_back(Record());
    }
  }
  // A tap that turns block a, a drag of b let go in the water, a drag of a that snaps it beside
  // the character, each followed by frames enough for its effect to end.
  std::vector<Frame> Play(bool reduced, float& nextRandom) {
    MotionSetting::SetReduced(reduced);
    LoadBoard(kBoard);
    WaitForFirstSearch();
    std::vector<Frame> frames;
    TouchDown(0, {3, 5});
    StepRecording(frames, 2);
    TouchUp(0, {3, 5});
    StepRecording(frames, 12);
    TouchDown(0, {5, 2});
    StepRecording(frames, 7);
    for (int i = 1; i <= 10; ++i) {
      TouchMove(0, {5, 2.0f + 0.2f * static_cast<float>(i)});
      StepRecording(frames, 1);
    }
    TouchUp(0, {5, 4});
    StepRecording(frames, 40);
    TouchDown(0, {3, 5});
    StepRecording(frames, 7);
    for (int i = 1; i <= 10; ++i) {
      TouchMove(0, {3, 5.0f - 0.4f * static_cast<float>(i)});
      StepRecording(frames, 1);
    }
    TouchUp(0, {3, 1});
    StepRecording(frames, 30);
    nextRandom = Random::value();
    return frames;
  }
};

TEST_F(BlockMotionTest, TheGameRunsFrameForFrameAsWithoutMotionOnlyTheDrawnAngleDiffers) {
  float randomWithMotion = 0, randomWithout = 0;
  std::vector<Frame> moving = Play(false, randomWithMotion);
  ASSERT_FLOAT_EQ(moving.back().rulesDegrees, 90) << "the tap did not turn block a";
  ASSERT_TRUE(Block('a').GetComponent<IceBlock>()->HasSnapped()) << "block a did not snap";
  StopEngine();
  StartEngine();
  std::vector<Frame> still = Play(true, randomWithout);
  ASSERT_EQ(moving.size(), still.size());
  for (std::size_t f = 0; f < moving.size(); ++f) {
    ASSERT_EQ(moving[f].state, still[f].state) << "frame " << f;
    ASSERT_EQ(moving[f].rulesDegrees, still[f].rulesDegrees) << "frame " << f;
    // Without motion the picture always shows the rules' angle.
    ASSERT_NEAR(still[f].drawnDegrees, still[f].rulesDegrees, 1e-3) << "frame " << f;
  }
  EXPECT_EQ(randomWithMotion, randomWithout);
  // The lift of the tap is the third frame (index 2): the turn is then under way, from the old
  // angle towards the new, and over within 0.12 s (6 frames of 0.02 s).
  EXPECT_FLOAT_EQ(moving[2].rulesDegrees, 90);
  EXPECT_NEAR(moving[2].drawnDegrees, 0, 1e-3);
  float last = moving[2].drawnDegrees;
  for (std::size_t f = 3; f < 2 + 6; ++f) {
    EXPECT_GT(moving[f].drawnDegrees, last) << "frame " << f;
    EXPECT_LT(moving[f].drawnDegrees, 90) << "frame " << f;
    last = moving[f].drawnDegrees;
  }
  for (std::size_t f = 2 + 6; f < 14; ++f) EXPECT_NEAR(moving[f].drawnDegrees, 90, 1e-3);
}

TEST_F(BlockMotionTest, ARefusedTurnShakesThePictureAndLeavesTheRulesAngle) {
  MotionSetting::SetReduced(false);
  // Block a's turn about its left cell would put its right cell on the fixed ice above.
  LoadBoard("origin: 1 0\n......\n......\n..#...\n..aa..\n......\n......\n..P...\n");
  WaitForFirstSearch();
  Tap({3, 3});
  const GameObject& block = Block('a');
  ASSERT_EQ(block.GetComponent<IceBlock>()->turnsRefused, 1);
  ASSERT_FLOAT_EQ(Mathf::NormalizeAngle(block.transform.rotation()), 0);
  float widest = 0;
  for (int f = 0; f < 20; ++f) {
    const DrawPose& pose = block.GetComponent<BlockMotion>()->pose();
    widest = std::max(widest, std::abs(pose.degrees));
    Step();
  }
  EXPECT_GT(widest, 2);
  EXPECT_LE(widest, BlockMotion::kShakeDegrees);
  EXPECT_TRUE(block.GetComponent<BlockMotion>()->pose().IsIdentity());  // over after 0.3 s
}

}  // namespace
}  // namespace floe::testing
