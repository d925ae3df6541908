#pragma once
#include <string>

#include "board/IceBlock.h"
#include "scenes/BoardScene.h"
#include "support/EngineFixture.h"

namespace floe::testing {

// A board scene built from board text (content/README.md), as the game builds its scenes,
// with touch helpers in world units that step one frame per touch event.
class BoardSceneFixture : public EngineFixture {
 protected:
  void TearDown() override;
  void LoadBoard(const std::string& text);
  // The root of the free block drawn with `letter`, and its component.
  GameObject& Block(char letter) const;
  IceBlock& Ice(char letter) const { return *Block(letter).GetComponent<IceBlock>(); }
  // Lets the first search run (one second after the start): the character's cells are reached.
  void WaitForFirstSearch() { Step(55); }
  // A finger down, held still for `holdFrames`, moved in `moveFrames` even steps and lifted.
  void Drag(Vector2 from, Vector2 to, int holdFrames = 6, int moveFrames = 10);
  void Tap(Vector2 at, int frames = 2);
  // The tag of the first collider at a point, or "" over open water.
  std::string TagAt(Vector2 p) const;

  BoardScene::Built scene_;
};

}  // namespace floe::testing
