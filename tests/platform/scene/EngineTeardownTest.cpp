#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

int farewellsDestroyed = 0;

class Farewell : public Component {
 public:
  void OnDestroy() override { ++farewellsDestroyed; }
};

// Leaves an object behind when it goes, as a component might that hands something over.
class LeavesSomethingBehind : public Component {
 public:
  void OnDestroy() override {
    for (int i = 0; i < 64; ++i) GameObject::Create("left behind").AddComponent<Farewell>();
  }
};

class EngineTeardownTest : public testing::EngineFixture {};

TEST_F(EngineTeardownTest, ObjectsCreatedWhileTheEngineShutsDownAreDestroyedToo) {
  farewellsDestroyed = 0;
  LoadScene("Teardown", [] {
    GameObject::Create("a").AddComponent<LeavesSomethingBehind>();
    GameObject::Create("b").AddComponent<Farewell>();
  });
  Step();
  StopEngine();
  EXPECT_EQ(farewellsDestroyed, 1);  // only components that woke hear OnDestroy
  StartEngine();
}

}  // namespace
}  // namespace floe
