/*
 * Builds a board scene from text and plays finger touches on it. LoadBoard has to come first,
 * because it fills scene_ and creates the blocks that Block finds by name. The touch helpers post
 * an event and then step frames, so a test can look at the outcome as soon as they return.
 */
#include "board/BoardSceneFixture.h"
#include "character/StandOnItself.h"

#include "board/BoardLoader.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "run/InGame.h"

namespace floe::testing {

void BoardSceneFixture::TearDown() {
  // The run flags are class-wide: leave them as a new run finds them.
  InGame::playerAlive = true;
  InGame::gamePaused = false;
  EngineFixture::TearDown();
}

void BoardSceneFixture::LoadBoard(const std::string& text) {
  auto loaded = BoardLoader::Parse(text, "test board");
  ASSERT_TRUE(loaded) << loaded.error;
  // The layout is captured by value, so the builder does not depend on the local result above.
  LoadScene("Board", [this, layout = *loaded.layout] {
    scene_ = BoardScene::Build(layout);
    StandOnItself(*scene_.player);
  });
}

GameObject& BoardSceneFixture::Block(char letter) const {
  GameObject* block = GameObject::Find(std::string("IceBlock ") + letter);
  EXPECT_NE(block, nullptr) << letter;
  return *block;
}

void BoardSceneFixture::Drag(Vector2 from, Vector2 to, int holdFrames, int moveFrames) {
  TouchDown(0, from);
  Step(holdFrames + 1);
  // Even steps that end exactly on the target: from x = 6 to 5.2 in 10 frames, each move is 0.08.
  for (int i = 1; i <= moveFrames; ++i) {
    TouchMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moveFrames)));
    Step();
  }
  Step();  // the last move is carried out at the next physics step
  TouchUp(0, to);
  Step();
}

void BoardSceneFixture::Tap(Vector2 at, int frames) {
  TouchDown(0, at);
  Step(frames);
  TouchUp(0, at);
  Step();
}

std::string BoardSceneFixture::TagAt(Vector2 p) const {
  Collider2D* hit = Physics2D::OverlapPoint(p);
  return hit ? hit->gameObject().tag : "";
}

}  // namespace floe::testing
