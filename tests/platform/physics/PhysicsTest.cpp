#include <gtest/gtest.h>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

struct TriggerCounter : Component {
  int entered = 0;
  std::string lastOther;
  void OnTriggerEnter2D(Collider2D& other) override {
    ++entered;
    lastOther = other.gameObject().name;
  }
};

class PhysicsTest : public testing::EngineFixture {
 protected:
  // A free block: the rigid body on the root, one box cell as a child.
  GameObject& FreeBlock(const std::string& name, Vector2 at, int layer = 0) {
    GameObject& root = GameObject::Create(name);
    root.tag = "IceBlock";
    root.transform.SetPosition(at);
    root.AddComponent<Rigidbody2D>().freezeRotation = true;
    GameObject& cell = GameObject::Create(name + "-cell", &root);
    cell.tag = "SmallBlock";
    cell.layer = layer;
    cell.AddComponent<BoxCollider2D>();
    return root;
  }
  GameObject& FixedCell(const std::string& name, Vector2 at, int layer = 0) {
    GameObject& cell = GameObject::Create(name);
    cell.tag = "FixedBlock";
    cell.layer = layer;
    cell.transform.SetPosition(at);
    cell.AddComponent<BoxCollider2D>();
    return cell;
  }
};

TEST_F(PhysicsTest, PointQueryReachesBothTheColliderAndTheOwnerOfItsBody) {
  LoadScene("Query", [&] {
    FreeBlock("block", {1, 1});
    FixedCell("fixed", {3, 1});
  });
  Collider2D* free = Physics2D::OverlapPoint({1.2f, 0.8f});
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->gameObject().tag, "SmallBlock");
  EXPECT_EQ(free->bodyOwnerOrSelf().tag, "IceBlock");
  Collider2D* fixed = Physics2D::OverlapPoint({3, 1});
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(&fixed->bodyOwnerOrSelf(), &fixed->gameObject());
  EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), nullptr);

  // Removing the rigid body (a snap) leaves the cell judged by its own tag, in place.
  GameObject::Destroy(GameObject::Find("block")->GetComponent<Rigidbody2D>());
  Step();
  free = Physics2D::OverlapPoint({1.2f, 0.8f});
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->bodyOwnerOrSelf().tag, "SmallBlock");
}

TEST_F(PhysicsTest, PointQueriesKeepToTheirLayerMaskAndPreferTheFirstCreated) {
  LoadScene("Layers", [&] {
    FixedCell("low", {0, 0}, 3);
    FixedCell("high", {0, 0}, 5);
  });
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerBit(5))->gameObject().name, "high");
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerBit(3))->gameObject().name, "low");
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerBit(4)), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerBit(3) | LayerBit(5))->gameObject().name, "low");
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);
}

// The grid's one-pass lattice query against one point query per point, over overlapping,
// turned, scaled, round, trigger and masked-out colliders, points on edges included.
TEST_F(PhysicsTest, ALatticeQueryAnswersEveryPointAsAPointQueryWould) {
  LoadScene("Lattice", [&] {
    FixedCell("under", {1, 1});
    FixedCell("over", {1.5f, 1}, 1);  // overlaps "under", created later
    FreeBlock("block", {3, 2});
    GameObject& turned = FixedCell("turned", {4, 4});
    turned.transform.SetRotation(30);
    turned.transform.SetLocalScale({2, 0.5f});
    GameObject& round = GameObject::Create("round");
    round.transform.SetPosition({0, 4});
    round.AddComponent<CircleCollider2D>().SetRadius(0.7f);
    GameObject& trigger = GameObject::Create("trigger");
    trigger.transform.SetPosition({2, 0});
    trigger.AddComponent<CircleCollider2D>().isTrigger = true;
    FixedCell("elsewhere", {2, 3}, 5);
  });
  const Vector2 first{-1, -1};
  constexpr float kStep = 0.5f;
  constexpr int kColumns = 14, kRows = 14;
  for (LayerMask mask : {kAllLayers, LayerBit(0), LayerBit(1) | LayerBit(5)}) {
    std::vector<Collider2D*> found;
    PhysicsWorld::Current().OverlapPointLattice(first, kStep, kColumns, kRows, mask, found);
    ASSERT_EQ(found.size(), static_cast<std::size_t>(kColumns * kRows));
    int hits = 0;
    for (int i = 0; i < kColumns; ++i) {
      for (int j = 0; j < kRows; ++j) {
        Vector2 p = first + Vector2(static_cast<float>(i) * kStep, static_cast<float>(j) * kStep);
        Collider2D* expected = Physics2D::OverlapPoint(p, mask);
        EXPECT_EQ(found[static_cast<std::size_t>(i * kRows + j)], expected)
            << "at (" << p.x << ", " << p.y << ") on mask " << mask;
        hits += expected != nullptr;
      }
    }
    EXPECT_GT(hits, 0) << "mask " << mask;
  }
}

TEST_F(PhysicsTest, QueriesSeeTransformsAndCollidersChangedThisFrame) {
  LoadScene("Moved", [&] { FixedCell("cell", {0, 0}); });
  GameObject& cell = *GameObject::Find("cell");
  cell.transform.SetPosition({4, 4, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({4, 4}), nullptr);
  auto* box = cell.GetComponent<BoxCollider2D>();
  box->SetSize({3, 1});
  EXPECT_NE(Physics2D::OverlapPoint({5.4f, 4}), nullptr);
  box->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({4, 4}), nullptr);
  box->SetEnabled(true);
  cell.SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({4, 4}), nullptr);
}

// Between steps a query re-syncs only the colliders under transforms that changed: a cell
// whose parent moved, turned, grew or changed is found where it now is.
TEST_F(PhysicsTest, BetweenStepsQueriesFindACellWhoseParentChanged) {
  GameObject *root = nullptr, *cell = nullptr, *other = nullptr;
  LoadScene("Parent", [&] {
    root = &GameObject::Create("root");
    cell = &GameObject::Create("cell", root);
    cell->transform.SetLocalPosition({2, 0, 0});
    cell->AddComponent<BoxCollider2D>();
    other = &GameObject::Create("other");
    other->transform.SetPosition({-20, 0, 0});
  });
  Step();
  EXPECT_NE(Physics2D::OverlapPoint({2, 0}), nullptr);
  root->transform.SetPosition({0, 3, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({2, 3}), nullptr);
  root->transform.SetRotation(90);
  EXPECT_NE(Physics2D::OverlapPoint({0, 5}), nullptr);
  root->transform.SetLocalScale({3, 3});
  EXPECT_NE(Physics2D::OverlapPoint({0, 9}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({1.2f, 9}), nullptr);  // three cells wide now
  root->transform.SetLocalScale({1, 1});
  root->transform.SetPosition({0, 0, 0});
  root->transform.SetRotation(0);
  cell->SetParent(other, false);
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({-18, 0}), nullptr);
  cell->GetComponent<BoxCollider2D>()->offset = {0, 4};
  Step();  // a collider's own settings are read at the next step
  EXPECT_NE(Physics2D::OverlapPoint({-18, 4}), nullptr);
}

TEST_F(PhysicsTest, ATriggerIsEnteredOncePerContact) {
  TriggerCounter* counter = nullptr;
  LoadScene("Trigger", [&] {
    GameObject& fish = GameObject::Create("fish");
    fish.transform.SetPosition({0, 2});
    fish.AddComponent<CircleCollider2D>().isTrigger = true;
    counter = &fish.AddComponent<TriggerCounter>();
    GameObject& player = GameObject::Create("Player");
    player.AddComponent<Rigidbody2D>();
    player.AddComponent<CircleCollider2D>().SetRadius(0.4f);
  });
  GameObject& player = *GameObject::Find("Player");
  // Walk the player through the fish a little every frame, as the character does.
  for (int i = 0; i <= 40; ++i) {
    player.transform.SetPosition({0, i * 0.1f, 0});
    Step();
  }
  EXPECT_EQ(counter->entered, 1);
  EXPECT_EQ(counter->lastOther, "Player");
  // Resizing the trigger while overlapping rebuilds it but is no new entry.
  player.transform.SetPosition({0, 2, 0});
  Step(2);
  int before = counter->entered;
  counter->gameObject().GetComponent<CircleCollider2D>()->SetRadius(0.6f);
  Step(2);
  EXPECT_EQ(counter->entered, before);
}

TEST_F(PhysicsTest, BothSidesOfATriggerContactHearIt) {
  TriggerCounter* onPlayer = nullptr;
  LoadScene("BothSides", [&] {
    GameObject& pickup = GameObject::Create("pickup");
    pickup.AddComponent<BoxCollider2D>().isTrigger = true;
    GameObject& player = GameObject::Create("Player");
    player.transform.SetPosition({5, 0});
    player.AddComponent<Rigidbody2D>();
    player.AddComponent<BoxCollider2D>();
    onPlayer = &player.AddComponent<TriggerCounter>();
  });
  GameObject::Find("Player")->transform.SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(onPlayer->entered, 1);
  EXPECT_EQ(onPlayer->lastOther, "pickup");
}

TEST_F(PhysicsTest, ABodyMovedThroughThePhysicsStepIsStoppedByAnotherCollider) {
  LoadScene("Blocked", [&] {
    FreeBlock("block", {0, 0});
    FixedCell("wall", {3, 0});
  });
  auto* body = GameObject::Find("block")->GetComponent<Rigidbody2D>();
  for (int i = 1; i <= 10; ++i) {
    body->MovePosition({0.5f * static_cast<float>(i), 0});
    Step();
  }
  float x = GameObject::Find("block")->transform.position().x;
  EXPECT_LT(x, 2.05f);  // the block's edge stops at the wall's edge
  EXPECT_GT(x, 1.8f);
  EXPECT_NEAR(body->velocity().x, 0, 1e-4);  // the move does not leave the block gliding

  body->MovePosition({x - 1, 1.5f});  // an open way: reached in one step
  Step();
  EXPECT_NEAR(GameObject::Find("block")->transform.position().x, x - 1, 1e-3);
  EXPECT_NEAR(GameObject::Find("block")->transform.position().y, 1.5f, 1e-3);
}

// Settings written straight into a collider (its offset, trigger flag or layer) and the
// layers' collisions reach the physics world at the next step.
TEST_F(PhysicsTest, SettingsSetByHandTakeEffectAtTheNextStep) {
  LoadScene("Settings", [&] {
    FreeBlock("block", {0, 0});
    FixedCell("wall", {3, 0}, 2);
    FixedCell("cell", {0, 5});
  });
  auto* cell = GameObject::Find("cell")->GetComponent<BoxCollider2D>();
  cell->offset = {2, 0};
  cell->gameObject().layer = 4;
  Step();
  EXPECT_EQ(Physics2D::OverlapPoint({2, 5}, LayerBit(4)), cell);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({2, 5}, LayerBit(0)), nullptr);

  // The block is dragged at the wall with the wall's layer colliding or not, and the wall a
  // trigger or not: only a solid wall on a colliding layer stops it.
  GameObject& block = *GameObject::Find("block");
  auto* body = block.GetComponent<Rigidbody2D>();
  auto* wall = GameObject::Find("wall")->GetComponent<BoxCollider2D>();
  struct Case {
    bool collide, trigger, stopped;
  };
  for (Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false},
                 Case{true, false, true}}) {
    SCOPED_TRACE(::testing::Message() << c.collide << c.trigger);
    block.transform.SetPosition({0, 0, 0});  // put back, not dragged back
    Step();
    PhysicsWorld::Current().SetLayerCollision(0, 2, c.collide);
    wall->isTrigger = c.trigger;
    for (int i = 1; i <= 10; ++i) {
      body->MovePosition({0.5f * static_cast<float>(i), 0});
      Step();
    }
    EXPECT_EQ(block.transform.position().x < 2.05f, c.stopped);
  }
}

// Nothing moves here: only the layers' collisions change, and the colliders at rest must be
// made again under them.
TEST_F(PhysicsTest, LayersThatStartToCollideReachCollidersAtRest) {
  TriggerCounter* onPlayer = nullptr;
  LoadScene("AtRest", [&] {
    GameObject& pickup = GameObject::Create("pickup");
    pickup.layer = 2;
    pickup.AddComponent<BoxCollider2D>().isTrigger = true;
    GameObject& player = GameObject::Create("Player");
    player.AddComponent<Rigidbody2D>();
    player.AddComponent<BoxCollider2D>();
    onPlayer = &player.AddComponent<TriggerCounter>();
    PhysicsWorld::Current().SetLayerCollision(0, 2, false);
  });
  Step(2);
  EXPECT_EQ(onPlayer->entered, 0);
  PhysicsWorld::Current().SetLayerCollision(0, 2, true);
  Step(2);
  EXPECT_EQ(onPlayer->entered, 1);
}

TEST_F(PhysicsTest, AMoveReachesItsTargetInOneStepWhateverTheDamping) {
  for (float damping : {0.0f, 0.5f, 8.0f, 40.0f}) {
    SCOPED_TRACE(damping);
    LoadScene("Damped", [&] { FreeBlock("block", {0, 0}); });
    GameObject& block = *GameObject::Find("block");
    auto* body = block.GetComponent<Rigidbody2D>();
    body->linearDamping = damping;
    // A finger dragging the block a little further every frame: it stays under the finger.
    for (int i = 1; i <= 5; ++i) {
      Vector2 target{0.3f * static_cast<float>(i), -0.1f * static_cast<float>(i)};
      body->MovePosition(target);
      Step();
      EXPECT_NEAR(block.transform.position().x, target.x, 1e-4);
      EXPECT_NEAR(block.transform.position().y, target.y, 1e-4);
    }
    EXPECT_NEAR(body->velocity().x, 0, 1e-4);  // let go, the block does not glide on
  }
}

TEST_F(PhysicsTest, NothingMovesWhileTheTimeScaleIsZero) {
  LoadScene("Frozen", [&] { FreeBlock("block", {0, 0}); });
  auto* body = GameObject::Find("block")->GetComponent<Rigidbody2D>();
  body->SetVelocity({1, 0});
  Time::SetTimeScale(0);
  Step(10);
  EXPECT_FLOAT_EQ(GameObject::Find("block")->transform.position().x, 0);
  Time::SetTimeScale(1);
  Step(10);
  EXPECT_NEAR(GameObject::Find("block")->transform.position().x, 0.2f, 1e-3);
}

}  // namespace
}  // namespace floe
