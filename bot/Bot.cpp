#include "bot/Bot.h"

#include <algorithm>
#include <cmath>

#include "board/IceBlock.h"
#include "platform/input/InputState.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace floe {
namespace {
constexpr int kFinger = 0;
constexpr int kTapFrames = 2;     // down, then up two frames later: well under 0.2 s
constexpr int kHoldFrames = 9;    // longer than the 0.1 s a drag waits for
constexpr int kSettleFrames = 6;  // the block catches up with the finger before the lift
constexpr int kSnapWaitFrames = 10;
constexpr int kWalkWaitFrames = 1200;
constexpr int kStillFramesToPlan = 4;
constexpr int kMaxMissesInARow = 3;
constexpr int kMaxTapsBetweenSnaps = 8;
constexpr int kFramesBetweenStuckPlans = 15;
}  // namespace

void Bot::BeforeFrame(InputState& input) {
  ++frame_;
  if (!steps_.empty()) {
    Step step = steps_.front();
    steps_.pop_front();
    if (step) Feed(*step, input);
    if (steps_.empty()) {
      phase_ = dragging_ ? Phase::AwaitSnap : Phase::AwaitWalk;
      waited_ = 0;
    }
    return;
  }
  if (frame_ < kFramesBeforeFirstMove) return;
  switch (phase_) {
    case Phase::AwaitSnap:
      if (BlockSnapped()) {
        ++stats_.moves;
        misses_ = 0;
        unturnable_.clear();
        tapsSinceSnap_ = 0;
        phase_ = Phase::AwaitWalk;
        waited_ = 0;
      } else if (++waited_ > kSnapWaitFrames) {
        ++stats_.missed;
        ++misses_;
        phase_ = Phase::AwaitWalk;
        waited_ = 0;
      }
      return;
    case Phase::AwaitWalk: {
      bool walking = BoardView::CharacterWalking();
      stillFrames_ = walking ? 0 : stillFrames_ + 1;
      if (stillFrames_ < kStillFramesToPlan && ++waited_ < kWalkWaitFrames) return;
      phase_ = Phase::Idle;
      [[fallthrough]];
    }
    case Phase::Idle:
      // With nothing to do, look again now and then rather than every frame.
      if (stuck_ && frame_ - lastPlan_ < kFramesBetweenStuckPlans) return;
      lastPlan_ = frame_;
      Plan();
      return;
  }
}

bool Bot::BlockSnapped() const {
  auto* block = actedOn_ ? actedOn_->GetComponent<IceBlock>() : nullptr;
  return block && block->HasSnapped();
}

void Bot::NoteTurnResult() {
  if (!checkTurn_) return;
  checkTurn_ = false;
  if (!actedOn_) return;
  float now = Mathf::NormalizeAngle(actedOn_->transform.rotation());
  float change = std::abs(now - lastTurnAngle_);
  if (std::min(change, 360 - change) < 1) unturnable_.insert(actedOn_.get());
}

void Bot::Plan() {
  stuck_ = false;
  NoteTurnResult();
  auto view = BoardView::Read();
  if (!view) return;
  std::set<std::size_t> unturnable;
  for (std::size_t i = 0; i < view->freeBlocks.size(); ++i)
    if (tapsSinceSnap_ >= kMaxTapsBetweenSnaps || unturnable_.count(view->freeBlocks[i].root.get()))
      unturnable.insert(i);
  auto move = misses_ < kMaxMissesInARow ? Planner::Best(*view, unturnable) : std::nullopt;
  if (!move) {
    stuck_ = true;
    return;
  }
  const BoardView::Block& block = view->freeBlocks[move->block];
  actedOn_ = block.root;
  if (move->turns > 0) {
    // Turn first, then look again: the turn may be taken back or shift the block aside.
    // A block whose turn changed nothing is taken as it lies from then on.
    ++stats_.taps;
    ++tapsSinceSnap_;
    QueueTap(block.exact.front());
    lastTurnAngle_ = block.angle;
    checkTurn_ = true;
    return;
  }
  QueueDrag(block, *move);
}

void Bot::QueueTap(Vector2 at) {
  dragging_ = false;
  steps_.push_back(Touch{Touch::Kind::Down, at});
  for (int i = 1; i < kTapFrames; ++i) steps_.push_back(std::nullopt);
  steps_.push_back(Touch{Touch::Kind::Up, at});
  for (int i = 0; i < 3; ++i) steps_.push_back(std::nullopt);  // the turn shows
}

void Bot::QueueDrag(const BoardView::Block& block, const Planner::Move& move) {
  dragging_ = true;
  // The finger keeps its offset from the pivot: it presses the first cell and moves with it.
  Vector2 grab = block.exact.front();
  Vector2 pivot = block.pivot;
  steps_.push_back(Touch{Touch::Kind::Down, grab});
  for (int i = 0; i < kHoldFrames; ++i) steps_.push_back(std::nullopt);
  Vector2 at = pivot;
  std::vector<Vector2> way;
  for (Cell c : move.route) way.push_back(c.world());
  for (Vector2 next : way) {
    float distance = Vector2::Distance(at, next);
    int frames = std::max(1, static_cast<int>(std::ceil(distance / kStepPerFrame)));
    for (int f = 1; f <= frames; ++f) {
      Vector2 p = at + (next - at) * (static_cast<float>(f) / static_cast<float>(frames));
      steps_.push_back(Touch{Touch::Kind::Move, grab + (p - pivot)});
    }
    at = next;
  }
  // A last move onto the target: the block may have lagged behind a blocked step.
  for (int i = 0; i < kSettleFrames; ++i)
    steps_.push_back(Touch{Touch::Kind::Move, grab + (at - pivot)});
  steps_.push_back(Touch{Touch::Kind::Up, grab + (at - pivot)});
}

void Bot::Feed(const Touch& touch, InputState& input) const {
  Vector2 screen = Camera::MainWorldToScreen(touch.world);
  switch (touch.kind) {
    case Touch::Kind::Down:
      input.FingerDown(kFinger, screen);
      break;
    case Touch::Kind::Move:
      input.FingerMove(kFinger, screen);
      break;
    case Touch::Kind::Up:
      input.FingerUp(kFinger, screen);
      break;
  }
}

}  // namespace floe
