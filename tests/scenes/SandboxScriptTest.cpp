/*
 * Replays a recorded input script against the Sandbox scene frame by frame, then checks where the
 * dragged block snapped, which cells can be walked on and how high the character climbed.
 */
#include <gtest/gtest.h>

#include "board/BoardLoader.h"
#include "board/IceBlock.h"
#include "platform/input/InputScript.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace floe::testing {
namespace {

class SandboxScriptTest : public EngineFixture {
 protected:
  // Plays frames as the game loop does: the script's commands of a frame, then the frame.
  void Play(const InputScript& script, std::int64_t frames) {
    // The end is fixed on entry and the count carries over between calls, so Play(111) followed by
    // Play(200) feeds frames 1 to 111, then 112 to 311.
    for (std::int64_t last = frame_ + frames; frame_ < last;) {
      std::int64_t frame = ++frame_;
      script.Feed(frame, engine().input(), Camera::MainWorldToScreen);
      engine().Frame(kFrame);
    }
  }
  std::string TagAt(Vector2 p) {
    Collider2D* hit = Physics2D::OverlapPoint(p);
    // An empty tag stands for no collider at the point, so a tag expectation fails there instead
    // of dereferencing null.
    return hit ? hit->gameObject().tag : "";
  }
  std::int64_t frame_ = 0;
};

TEST_F(SandboxScriptTest, DraggedBlockSnapsBesideTheCharacterWhoClimbsOntoIt) {
  RegisterScenes();
  ASSERT_TRUE(engine().LoadSceneNow("Sandbox"));
  InputScript script;
  std::string error;
  ASSERT_TRUE(script.Load(BoardLoader::ContentPath("boards/sandbox_snap.input"), error)) << error;
  GameObject* block = GameObject::Find("IceBlock a");
  GameObject* player = GameObject::Find("Player");
  ASSERT_TRUE(block && player);

  Play(script, 111);
  auto* ice = block->GetComponent<IceBlock>();
  ASSERT_TRUE(ice->HasSnapped());
  EXPECT_EQ(block->transform.position(), Vector3(3, 2, 0));
  Play(script, 200);  // the climb of five cells at two cells a second
  EXPECT_EQ(TagAt({3, 1}), "WalkableBlock");
  EXPECT_EQ(TagAt({3, 2}), "WalkableBlock");
  EXPECT_EQ(TagAt({3, 5}), "WalkableBlock");
  Vector2 at = player->transform.position().xy();
  // The character stops within 0.1 of a cell centre, so heights from 4.89 to 5.11 pass.
  EXPECT_NEAR(at.y, 5, 0.11);
}

}  // namespace
}  // namespace floe::testing
