#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "run/CameraMovement.h"
#include "support/EngineFixture.h"

namespace floe::testing {
namespace {

class CameraMovementTest : public EngineFixture {
 protected:
  // A camera at (3.5, cameraY) following a target at (3, targetY), fitted to a board drawn
  // `width` units wide.
  void Build(float cameraY, float targetY, float smooth = 1, Vector2 boardSize = {6, 1},
             Vector2 boardScale = {1, 1}) {
    LoadScene("Camera", [=, this] {
      target_ = &GameObject::Create("Player");
      target_->transform.SetPosition({3, targetY, 0});
      GameObject& board = GameObject::Create("LevelWidth");
      board.transform.SetLocalScale(boardScale);
      auto& width = board.AddComponent<SpriteRenderer>("", boardSize);
      camera_ = &AddCamera({3.5f, cameraY}, 5);
      camera_->transform().SetPosition({3.5f, cameraY, -10});
      movement_ = &camera_->gameObject().AddComponent<CameraMovement>();
      movement_->targetToFollow = target_;
      movement_->cameraSmooth = smooth;
      movement_->levelWidth = width;
    });
  }
  Vector3 CameraAt() const { return camera_->transform().position(); }

  GameObject* target_ = nullptr;
  Camera* camera_ = nullptr;
  CameraMovement* movement_ = nullptr;
};

TEST_F(CameraMovementTest, TheBoardsDrawnWidthFillsTheScreenWidth) {
  struct Case {
    int screenW, screenH;
    Vector2 size, scale;
    float orthographicSize;
  } cases[] = {
      {1080, 1920, {6, 1}, {1, 1}, 16.0f / 3},  // 1920 x 6 / 1080 x 0.5
      {540, 960, {3, 1}, {-2, 1}, 16.0f / 3},   // a mirrored picture is as wide
      {1000, 1000, {6, 2}, {1, 1}, 3},
      {1200, 600, {8, 1}, {1, 3}, 2},  // a landscape window shows less height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screenW);
    engine().SetScreenSize(c.screenW, c.screenH);
    Build(4, 1, 1, c.size, c.scale);
    Step();
    EXPECT_FLOAT_EQ(camera_->orthographicSize, c.orthographicSize);
    Vector2 view = camera_->viewMax() - camera_->viewMin();
    EXPECT_NEAR(view.x, CameraMovement::DrawnWidth(*movement_->levelWidth), 1e-4);
  }
}

TEST_F(CameraMovementTest, FollowsTheTargetUpKeepingTheOffsetOfTheStart) {
  Build(8, 5);
  target_->transform.SetPosition({1, 5, 0});  // moved before the first frame: offset from here
  Step();
  EXPECT_EQ(movement_->cameraOffset, Vector3(0, 3, 0));
  EXPECT_EQ(CameraAt(), Vector3(3.5f, 8, -10));
  target_->transform.SetPosition({6, 7.25f, 0});
  Step();
  // With the default smoothing the camera sits on the goal; its x and depth never change.
  EXPECT_EQ(CameraAt(), Vector3(3.5f, 10.25f, -10));
}

TEST_F(CameraMovementTest, SmoothingClosesThatFractionOfTheGapEachFrame) {
  struct Case {
    float smooth;
    float afterOne, afterTwo;
  } cases[] = {
      {0.5f, 10, 11},  // from 8 towards 12: half the gap, then half the rest
      {0.25f, 9, 9.75f},
      {3, 12, 12},  // clamped to 1
      {-1, 8, 8},   // clamped to 0: the camera stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.smooth);
    Build(8, 5, c.smooth);
    Step();
    target_->transform.SetPosition({2, 9, 0});
    Step();
    EXPECT_FLOAT_EQ(CameraAt().y, c.afterOne);
    Step();
    EXPECT_FLOAT_EQ(CameraAt().y, c.afterTwo);
    EXPECT_FLOAT_EQ(CameraAt().x, 3.5f);
  }
}

TEST_F(CameraMovementTest, AWindowOfAnotherShapeKeepsTheTargetsPlaceOnTheScreen) {
  Build(8, 5);
  Step();
  float before = camera_->WorldToScreenPoint(target_->transform.position()).y /
                 static_cast<float>(engine().screenHeight());
  // As the window presenter resizes: the world width stays, so the size follows h / w.
  engine().SetScreenSize(960, 540);
  camera_->orthographicSize *= (540.0f / 960) / (960.0f / 540);
  Step();
  EXPECT_NEAR(movement_->cameraOffset.y, 3 * (540.0f / 960) * (540.0f / 960), 1e-4);
  float after = camera_->WorldToScreenPoint(target_->transform.position()).y /
                static_cast<float>(engine().screenHeight());
  EXPECT_NEAR(after, before, 1e-4);
  EXPECT_NEAR(camera_->viewMax().x - camera_->viewMin().x, 6, 1e-4);
}

TEST_F(CameraMovementTest, StaysWhereItIsOnceTheTargetIsDestroyed) {
  Build(8, 5, 0.5f);
  Step();
  target_->transform.SetPosition({3, 9, 0});
  Step();
  GameObject::Destroy(target_);
  Step();  // the target goes at the end of this frame, after the camera moved once more
  Vector3 left = CameraAt();
  EXPECT_FLOAT_EQ(left.y, 11);
  Step(20);
  EXPECT_EQ(CameraAt(), left);
}

}  // namespace
}  // namespace floe::testing
