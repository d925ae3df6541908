#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "pickups/ActivePowerupDisplay.h"
#include "pickups/Fish.h"
#include "pickups/PickupObjects.h"
#include "pickups/PickupRunFixture.h"
#include "pickups/PowerupManager.h"
#include "pickups/RunTally.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Time.h"
#include "platform/ui/UIImage.h"
#include "progress/GameManager.h"
#include "run/IceBlockLife.h"
#include "run/Temperature.h"

namespace floe::testing {
namespace {

struct PowerupCase {
  std::string name;
  int upgrade;  // GameManager::Upgrade
  int level;
  float seconds;
  std::function<GameObject&(Vector2)> make;
  std::string icon;
  std::function<bool()> on;  // the effect is in force
};

bool MagnetOn() {
  GameObject* area = GameObject::Find("FishMagnet");
  auto* circle = area ? area->GetComponent<CircleCollider2D>() : nullptr;
  return circle && circle->radius() > PowerupManager::kRestingMagnetRadius;
}

const PowerupCase kCases[] = {
    {"MagnetUnupgraded", 3, 0, 20, PickupObjects::CreateFishMagnet, "icon_magnet.svg", MagnetOn},
    {"MagnetLevel3", 3, 3, 44, PickupObjects::CreateFishMagnet, "icon_magnet.svg", MagnetOn},
    {"DoublerUnupgraded", 4, 0, 20, PickupObjects::CreateFishDoubler, "icon_doubler.svg",
     [] { return Fish::doubleFish; }},
    {"DoublerLevel5", 4, 5, 60, PickupObjects::CreateFishDoubler, "icon_doubler.svg",
     [] { return Fish::doubleFish; }},
    {"FreezeUnupgraded", 5, 0, 10, PickupObjects::CreateTimeFreeze, "icon_timefreeze.svg",
     [] { return Temperature::timeFreeze; }},
    {"FreezeLevel2", 5, 2, 18, PickupObjects::CreateTimeFreeze, "icon_timefreeze.svg",
     [] { return Temperature::timeFreeze; }},
    {"FreezeAboveTheTable", 5, 9, 10, PickupObjects::CreateTimeFreeze, "icon_timefreeze.svg",
     [] { return Temperature::timeFreeze; }},
};

class PowerupRunTest : public PickupRunFixture, public ::testing::WithParamInterface<PowerupCase> {
 protected:
  ActivePowerupDisplay& Badge() {
    return *Named("PowerupBadge").GetComponent<ActivePowerupDisplay>();
  }
};

// Picked up by the penguin itself, each powerup lasts its level's time in game time, and the
// badge shows its icon, fills over the same time and hides at the first tick past it.
TEST_P(PowerupRunTest, LastsItsUpgradeLevelsDurationWithItsBadge) {
  const PowerupCase& c = GetParam();
  Save save;
  save.upgrades[static_cast<std::size_t>(c.upgrade)] = c.level;
  WriteSave(save);
  StartRun("melt");
  ASSERT_FALSE(c.on());
  EXPECT_FALSE(Badge().visible());
  c.make(PenguinAt());
  Step(2);  // the contact begins in the next physics step
  ASSERT_TRUE(c.on()) << "the pickup did not start its effect";
  EXPECT_EQ(RunTally::Totals().powerups, 1);
  double started = Time::timeAsDouble();
  EXPECT_TRUE(Badge().visible());
  EXPECT_EQ(Badge().powerupIcon->sprite, c.icon);
  StepSeconds(c.seconds / 2);
  EXPECT_NEAR(Badge().timerCircle->fillAmount, 0.5f, 0.05f);
  ASSERT_TRUE(StepUntil([&] { return !c.on(); }, c.seconds));
  EXPECT_NEAR(Time::timeAsDouble() - started, c.seconds, 0.05);
  ASSERT_TRUE(StepUntil([&] { return !Badge().visible(); }, 0.5f));
  EXPECT_NEAR(Time::timeAsDouble() - started, c.seconds, 0.25);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PowerupRunTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

class PowerupEffectTest : public PickupRunFixture {};

// A 20 s magnet: blinking starts at 15 s with the "on" colour and steps every half second; the
// last of its 11 steps (at 20 s) is the "on" colour again.
TEST_F(PowerupEffectTest, TheBadgeBlinksThroughTheLastQuarter) {
  StartRun("melt");
  auto& badge = *Named("PowerupBadge").GetComponent<ActivePowerupDisplay>();
  PickupObjects::CreateFishMagnet(PenguinAt());
  Step(2);
  badge.powerupImage->color = Color{0, 0, 0, 1};  // a colour neither phase uses
  StepSeconds(14.9f);
  EXPECT_EQ(badge.powerupImage->color, (Color{0, 0, 0, 1})) << "blinking began early";
  int changes = 0;
  Color last = badge.powerupImage->color;
  for (int i = 0; i < 6 / kFrame; ++i) {
    Step();
    if (!(badge.powerupImage->color == last)) ++changes;
    last = badge.powerupImage->color;
  }
  EXPECT_EQ(changes, 11);
  EXPECT_EQ(last, badge.defaultColor);
}

// A time freeze stops the rise of the temperature and the loss of health of a snapped block;
// once it ends both go on.
TEST_F(PowerupEffectTest, AFreezeHoldsTheTemperatureAndTheMelt) {
  StartRun("melt");
  SnapBlockAbovePenguin();
  auto& temperature = *Named("InGame").GetComponent<Temperature>();
  IceBlockLife* life = nullptr;
  for (auto* l : Named("Chunk Melt a").GetComponentsInChildren<IceBlockLife>())
    if (l->playerOnTop) life = l;
  ASSERT_NE(life, nullptr);
  StepSeconds(1.5f);
  PickupObjects::CreateTimeFreeze(PenguinAt());
  Step(2);
  ASSERT_TRUE(Temperature::timeFreeze) << PenguinAt().x << "," << PenguinAt().y << " "
                                       << RunTally::Totals().powerups << " " << life->currentHealth;
  int heldTemperature = temperature.GlobalTemperature();
  int heldHealth = life->currentHealth;
  StepSeconds(9.5f);
  EXPECT_EQ(temperature.GlobalTemperature(), heldTemperature);
  EXPECT_EQ(life->currentHealth, heldHealth);
  StepSeconds(1.5f);
  EXPECT_FALSE(Temperature::timeFreeze);
  EXPECT_GT(temperature.GlobalTemperature(), heldTemperature);
  EXPECT_LT(life->currentHealth, heldHealth);
}

// Two freezes five seconds apart: the first end switches the freeze off, 10 s after the first.
TEST_F(PowerupEffectTest, ASecondPickupNeverExtendsTheFirst) {
  StartRun("melt");
  PickupObjects::CreateTimeFreeze(PenguinAt());
  Step(2);
  double first = Time::timeAsDouble();
  StepSeconds(5);
  PickupObjects::CreateTimeFreeze(PenguinAt());
  Step(2);
  ASSERT_TRUE(StepUntil([] { return !Temperature::timeFreeze; }, 10));
  EXPECT_NEAR(Time::timeAsDouble() - first, 10, 0.05);
}

// With the magnet on, a fish two cells from the penguin flies to it and is collected once;
// after the magnet the catch area stays on with radius 1.
TEST_F(PowerupEffectTest, TheMagnetPullsFishAndStaysOnSmallAfterwards) {
  WriteSave({.upgrades = {0, 0, 0, 1, 0, 0}});  // radius 2.5
  StartRun("melt");
  Vector2 at = PenguinAt();
  GameObject& fish = PickupObjects::CreateFish({at.x + 2, at.y + 1});
  Ref<GameObject> watched = fish;
  int before = GameManager::instance->Fish();
  Step(5);
  ASSERT_TRUE(watched) << "no fish flies before the magnet";
  PickupObjects::CreateFishMagnet(at);
  ASSERT_TRUE(StepUntil([&] { return !watched; }, 2));
  EXPECT_EQ(GameManager::instance->Fish(), before + 1);
  StepSeconds(29);
  GameObject* area = GameObject::Find("FishMagnet");
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->activeSelf());
  EXPECT_FLOAT_EQ(area->GetComponent<CircleCollider2D>()->radius(), 1);
}

}  // namespace
}  // namespace floe::testing
