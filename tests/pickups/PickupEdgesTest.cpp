#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pickups/ActivePowerupDisplay.h"
#include "pickups/ExtraBlock.h"
#include "pickups/Fish.h"
#include "pickups/PickupObjects.h"
#include "pickups/PickupRunFixture.h"
#include "pickups/RandomPowerupSelector.h"
#include "pickups/Snowflake.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "progress/GameManager.h"
#include "support/EngineFixture.h"

namespace floe::testing {
namespace {

TEST(FishFlightTest, FliesAtTheTouchSpeedEvenWhenTouchedAtTheStartOfTheGame) {
  EXPECT_FLOAT_EQ(Fish::FlySpeed(0, 0), Fish::kFlySpeed);
  EXPECT_FLOAT_EQ(Fish::FlySpeed(3, 0), Fish::kFlySpeed);
  EXPECT_FLOAT_EQ(Fish::FlySpeed(10, 10), Fish::kFlySpeed);
  EXPECT_FLOAT_EQ(Fish::FlySpeed(12, 10), 12);
  EXPECT_FLOAT_EQ(Fish::FlySpeed(1000, 1), Fish::kMaxFlySpeed);
}

TEST(SnowflakeTest, LowersByTheAmountAndTheLevelDownToTheMinimum) {
  EXPECT_EQ(Snowflake::Lowered(-45, 10, 2, -50), -50);
  EXPECT_EQ(Snowflake::Lowered(0, 10, 0, -50), -10);
  EXPECT_EQ(Snowflake::Lowered(0, 10, 3, -50), -13);
  EXPECT_EQ(Snowflake::Lowered(0, 10, std::numeric_limits<int>::max(), -50), -50);
  EXPECT_EQ(Snowflake::Lowered(-50, 10, std::numeric_limits<int>::max(), -50), -50);
  EXPECT_EQ(Snowflake::Lowered(0, 10, -1000, -50), -10) << "a negative level never warms";
}

class PickupEdgesTest : public PickupRunFixture {
 protected:
  int PowerupsOnBoard() {
    int n = 0;
    for (auto& object : engine().objects())
      if (object && !object->IsDestroying() && object->tag == "Collectible" &&
          (object->name == "FishMagnet" || object->name == "FishDoubler" ||
           object->name == "TimeFreeze"))
        ++n;
    return n;
  }
  // A quick drag from the button: press, one move onto `to`, lift.
  void Flick(const std::string& button, Vector2 to) {
    Rect r = Named(button).GetComponent<RectTransform>()->screenRect();
    engine().input().FingerDown(0, {r.x + r.width / 2, r.y + r.height / 2});
    Step();
    TouchMove(0, to);
    Step();
    TouchUp(0, to);
    Step();
  }
  std::string IceTag(Vector2 at) {
    Collider2D* hit = Physics2D::OverlapPoint(at, LayerBit(8));
    return hit ? hit->bodyOwnerOrSelf().tag : "";
  }
};

// A fish flying to the character when the character goes stays where it is, and a fish right
// on the character's centre gets no direction of NaNs.
TEST_F(PickupEdgesTest, AFlyingFishOutlivesTheCharacterAndNeverGoesNaN) {
  StartRun("melt");
  Vector2 at = PenguinAt();
  GameObject& far = PickupObjects::CreateFish({at.x + 4, at.y + 6});
  auto& fish = *far.GetComponent<Fish>();
  fish.player = GameObject::Find("Player");
  fish.flyToPlayer = true;
  Step(3);
  ASSERT_GT(fish.rb->velocity().Magnitude(), 1);
  GameObject::Destroy(GameObject::Find("Player"));
  Step(3);
  EXPECT_FALSE(fish.flyToPlayer);
  EXPECT_EQ(fish.rb->velocity(), (Vector2{0, 0}));
  Vector2 rest = far.transform.position().xy();
  EXPECT_TRUE(std::isfinite(rest.x) && std::isfinite(rest.y));

  GameObject& centre = PickupObjects::CreateFish(rest);
  auto& onTop = *centre.GetComponent<Fish>();
  onTop.player = far;  // "flying" to a point it already sits on
  onTop.flyToPlayer = true;
  Step(2);
  Vector2 v = onTop.rb->velocity();
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

TEST_F(PickupEdgesTest, ARandomPowerupWithNothingToDrawFromLeavesAnEmptyPlace) {
  StartRun("melt");
  GameObject& place = GameObject::Create("Place");
  place.AddComponent<RandomPowerupSelector>();
  Ref<GameObject> watched = place;
  Step(2);
  EXPECT_FALSE(watched);
  EXPECT_EQ(PowerupsOnBoard(), 0);
}

TEST_F(PickupEdgesTest, ARandomPowerupBecomesOneOfTheThree) {
  StartRun("melt");
  PickupObjects::CreateRandomPowerup({2, 3});
  Step(2);
  EXPECT_EQ(PowerupsOnBoard(), 1);
  EXPECT_EQ(GameObject::Find("RandomPowerup"), nullptr);
}

// A fade over no time at all clears the overlay at once instead of dividing by zero.
TEST_F(PickupEdgesTest, AFreezeOfNoDurationClearsTheOverlay) {
  StartRun("melt");
  auto& badge = *Named("PowerupBadge").GetComponent<ActivePowerupDisplay>();
  Ref<UIImage> overlay = badge.timeFreezeEffect;
  badge.StartCoroutine("PowerupScreenEffectFade", badge.PowerupScreenEffectFade(0, overlay, 150));
  Step();
  EXPECT_EQ(overlay->color.a, 0);
  badge.StartCoroutine("PowerupScreenEffectFade", badge.PowerupScreenEffectFade(10, overlay, 150));
  EXPECT_NEAR(overlay->color.a, 150 / 255.0f, 1e-3f);
  StepSeconds(10.3f);
  EXPECT_EQ(overlay->color.a, 0);
}

// Two extra blocks released within the check's delay, with one left in stock: the first takes
// it, the second is refused and goes, and the stock never goes below 0.
TEST_F(PickupEdgesTest, AStockOfOneIsNeverTakenTwice) {
  WriteSave({.uses = {1, 0, 0}});
  StartRun("consumables");
  StepSeconds(1.1f);
  Flick("ExtraBlockButton", {2, 1});
  Flick("ExtraBlockButton", {4, 1});
  StepSeconds(0.5f);
  EXPECT_EQ(IceTag({2, 1}), "WalkableBlock");
  EXPECT_EQ(IceTag({4, 1}), "") << "the second block was placed without stock";
  EXPECT_EQ(GameManager::instance->GetPowerupUses(GameManager::extrablock), 0);
  EXPECT_EQ(Named("ExtraBlockButton").GetComponent<ExtraBlock>()->Count(), 0);
}

}  // namespace
}  // namespace floe::testing
