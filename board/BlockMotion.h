#pragma once
#include "platform/core/Math.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace floe {

class IceBlock;

// How a free block's picture moves, apart from its rules: a turn sweeps through its quarter,
// a refused turn shakes the block about its centre, a snap slides it into its whole-number
// place and settles it with a squash, and a block let go in the water bobs. The block's cells,
// colliders and every rule take each change at once; this only poses the pictures of its cells
// and their shadows (`DrawPose`), late in the frame, from what changed on the block since the
// frame before. Under reduced motion it poses nothing.
class BlockMotion : public Component {
 public:
  static constexpr float kTurnSeconds = 0.12f;
  static constexpr float kShakeSeconds = 0.3f;  // as long as the blocked cells flash
  static constexpr float kShakeDegrees = 7;
  static constexpr float kShakeShift = 0.06f;  // world units
  static constexpr float kSettleSeconds = 0.25f;
  static constexpr float kSquash = 0.12f;  // at most: 12 % wider and lower
  static constexpr float kSlideSeconds = 0.08f;
  static constexpr float kBobSeconds = 0.7f;
  static constexpr float kBobHeight = 0.07f;

  void Start() override;
  void LateUpdate() override;

  // The pose given to the pictures this frame (identity when no effect plays).
  const DrawPose& pose() const { return pose_; }

 private:
  struct Seen {
    float angle = 0;
    Vector2 position;
    bool held = false;
    bool snapped = false;
    int refused = 0;
  };
  Seen Look(const IceBlock& block) const;
  void Notice(const Seen& now);
  void Ripple() const;
  Vector2 Centre() const;
  DrawPose WorkOutPose() const;
  void Apply(const DrawPose& pose);
  bool Playing() const;

  Seen seen_;
  float turnDegrees_ = 0;  // the turn being swept through
  float turnAge_ = kTurnSeconds;
  float shakeAge_ = kShakeSeconds;
  float settleAge_ = kSettleSeconds;
  Vector2 slideFrom_;  // where the snap took the block from, relative to where it lies
  float bobAge_ = kBobSeconds;
  DrawPose pose_;
};

}  // namespace floe
