#include <gtest/gtest.h>

#include "board/BoardLoader.h"
#include "board/IceBlock.h"
#include "board/InvisibleBarrier.h"
#include "board/ObstacleScript.h"
#include "character/CharacterController.h"
#include "character/PlayerFactory.h"
#include "menus/SoundManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/ChunkPlacer.h"
#include "support/EngineFixture.h"

namespace floe::testing {
namespace {

// A small chunk placed as the endless track places one, at (1, 0), with its side walls.
class HazardsTest : public EngineFixture {
 protected:
  void Place(const std::string& rows, bool withPlayer = false, Vector2 playerAt = {}) {
    auto loaded = BoardLoader::Parse(rows, "hazards.txt");
    ASSERT_TRUE(loaded) << loaded.error;
    LoadScene("Hazards", [&] {
      AddCamera({3.5f, 3}, 6);
      SoundManager::CreateObject();
      ChunkPlacer::Place(*loaded.layout, "hazards", {1, 0});
      if (withPlayer) CreatePlayer(playerAt, 2);
    });
    Step();
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
  GameObject* At(Vector2 point, LayerMask mask = kAllLayers) {
    Collider2D* hit = Physics2D::OverlapPoint(point, mask);
    return hit ? &hit->bodyOwnerOrSelf() : nullptr;
  }
  template <class T>
  T* First() {
    for (auto& object : engine().objects())
      if (object && !object->IsDestroying())
        if (T* t = object->GetComponent<T>()) return t;
    return nullptr;
  }
};

TEST_F(HazardsTest, AnObstacleClosesItsCellUntilDestroyedThenShowsItsBrokenLook) {
  Place("..O...\n######\n");
  // File column 2 of the top row lies at world (3, 1).
  GameObject* cell = At({3, 1}, LayerBit(8));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->tag, "Obstacle");
  auto* obstacle = First<ObstacleScript>();
  std::string intact = obstacle->gameObject().GetComponent<SpriteRenderer>()->sprite;
  obstacle->DestroySelf();
  EXPECT_EQ(cell->tag, "FixedBlock");
  EXPECT_TRUE(Logged("Destroyed Obstacle"));
  StepSeconds(0.6f);
  std::string broken = obstacle->gameObject().GetComponent<SpriteRenderer>()->sprite;
  EXPECT_EQ(broken, obstacle->obstacleDestroyedSprites[static_cast<std::size_t>(obstacle->index)]);
  EXPECT_NE(broken, intact);
}

TEST_F(HazardsTest, AnObstacleWithoutPicturesChangesNoLook) {
  Place("..O...\n######\n");
  auto* obstacle = First<ObstacleScript>();
  obstacle->obstacleDestroyedSprites.clear();
  std::string before = obstacle->gameObject().GetComponent<SpriteRenderer>()->sprite;
  obstacle->DestroySelf();
  StepSeconds(0.6f);
  EXPECT_EQ(obstacle->gameObject().GetComponent<SpriteRenderer>()->sprite, before);
}

// A barrier on a fixed cell has no block above it: it flags nothing.
TEST_F(HazardsTest, ABarrierFlagsOnlyTheFreeBlockLyingOnIt) {
  Place("..a...\n..X...\n######\n");
  auto* barrier = First<InvisibleBarrier>();
  auto* block = First<IceBlock>();
  EXPECT_FALSE(block->barrierUnderneath);
  block->transform().SetPosition({3, 1, 0});
  Step(2);
  EXPECT_TRUE(block->barrierUnderneath);
  barrier->transform().SetPosition({5, 0, 0});  // onto the fixed bottom row
  Step(2);
  EXPECT_EQ(barrier->iceBlock.get(), block);    // it clears only when it finds nothing
  barrier->transform().SetPosition({6, 2, 0});  // open water
  Step(2);
  EXPECT_FALSE(block->barrierUnderneath);
}

TEST_F(HazardsTest, AHeldBlockWhoseMarkerLiesOverASpoutTurnsRedAndStaysFree) {
  Place("....a.\n..W...\n######\n");
  auto* block = First<IceBlock>();
  block->transform().SetPosition({3, 1.2f, 0});  // its marker lands on the spout at (3, 1)
  block->HoldStarted();
  TouchDown(0, {3, 1.2f});  // markers show while a finger holds the block
  Step();
  TouchMove(0, {3, 1.2f});
  Step(3);
  EXPECT_TRUE(block->barrierUnderneath);
  block->transform().SetPosition({5, 1.2f, 0});
  Step(3);
  EXPECT_FALSE(block->barrierUnderneath);
}

TEST_F(HazardsTest, OilSlowsThePenguinAndNothingElse) {
  Place("..~...\n######\n", true, {3, 1});
  StepSeconds(0.1f);
  auto* character = GameObject::Find("Player")->GetComponent<CharacterController>();
  EXPECT_EQ(character->speedDebuff, 0.5f);
  EXPECT_TRUE(Logged("Slowed player for 3"));
  StepSeconds(3.1f);
  EXPECT_EQ(character->speedDebuff, 1);
}

// The walls stand in the columns beside the board, x = 0 and x = 7.
TEST_F(HazardsTest, NoBlockTurnsOrIsDraggedOffTheBoard) {
  Place("a.....\naaa...\n......\n######\n");
  auto* block = First<IceBlock>();
  for (int turn = 0; turn < 4; ++turn) {
    block->Rotation();
    Step();
    for (GameObject* cell : block->gameObject().children()) {
      EXPECT_GE(cell->transform.position().x, 0.6f) << "turn " << turn;
      EXPECT_LE(cell->transform.position().x, 6.4f) << "turn " << turn;
    }
  }
  // A drag pulls the block far to the left; the wall holds it on the board.
  block->HoldStarted();
  auto* body = block->gameObject().GetComponent<Rigidbody2D>();
  for (int i = 0; i < 30; ++i) {
    body->MovePosition({-3, 1});
    Step();
  }
  for (GameObject* cell : block->gameObject().children())
    EXPECT_GE(cell->transform.position().x, 0.5f);
}

}  // namespace
}  // namespace floe::testing
