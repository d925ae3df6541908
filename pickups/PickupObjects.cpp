#include "pickups/PickupObjects.h"

#include "board/BoardBuilder.h"
#include "board/Layers.h"
#include "pickups/Candy.h"
#include "pickups/Fish.h"
#include "pickups/FishDoubler.h"
#include "pickups/FishMagnet.h"
#include "pickups/RandomPowerupSelector.h"
#include "pickups/Snowflake.h"
#include "pickups/Star.h"
#include "pickups/TimeFreeze.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace floe::PickupObjects {
namespace {
constexpr float kTrigger = 0.6f;  // a pickup is taken once the character is well onto its cell
constexpr float kLook = 0.8f;
constexpr float kGlow = 1.1f;

GameObject& Base(const char* name, Vector2 at, const char* sprite) {
  GameObject& pickup = GameObject::Create(name);
  pickup.tag = "Collectible";
  pickup.layer = Layers::kPickup;
  pickup.transform.SetPosition({at.x, at.y, 0});
  auto& trigger = pickup.AddComponent<BoxCollider2D>();
  trigger.SetSize({kTrigger, kTrigger});
  trigger.isTrigger = true;
  pickup.AddComponent<SpriteRenderer>(sprite, Vector2{kLook, kLook}, SortingOrder::kPickup);
  return pickup;
}

// A powerup floats in a glow, so that it reads as something to go for, not a coin.
GameObject& PowerupBase(const char* name, Vector2 at, const char* sprite) {
  GameObject& pickup = Base(name, at, sprite);
  pickup.AddComponent<SpriteRenderer>("pickup_glow.svg", Vector2{kGlow, kGlow},
                                      SortingOrder::kPickup - 1);
  return pickup;
}

// One of the three timed powerups, with the powerup sound they share.
template <class Kind>
GameObject& TimedPowerup(const char* name, Vector2 at, const char* sprite) {
  GameObject& pickup = PowerupBase(name, at, sprite);
  pickup.AddComponent<Kind>().collectClip = AudioClip::Load("powerup");
  return pickup;
}
}  // namespace

GameObject& CreateFish(Vector2 at, int value) {
  GameObject& fish = Base("Fish", at, "icon_fish.svg");
  // A dynamic body that stays awake, so that the magnet's catch area (fixed in place, carried
  // over the fish) meets it, and so that it can fly.
  auto& body = fish.AddComponent<Rigidbody2D>();
  body.freezeRotation = true;
  body.neverSleep = true;
  auto& component = fish.AddComponent<Fish>();
  component.value = value;
  component.collectClip = AudioClip::Load("collect");
  return fish;
}

GameObject& CreateSnowflake(Vector2 at) {
  GameObject& flake = Base("Snowflake", at, "icon_snowflake.svg");
  flake.AddComponent<Snowflake>().collectClip = AudioClip::Load("snowflake");
  return flake;
}

GameObject& CreateCandy(Vector2 at) {
  GameObject& candy = Base("Candy", at, "icon_candy.svg");
  candy.AddComponent<Candy>();
  return candy;
}

GameObject& CreateStar(Vector2 at) {
  GameObject& star = Base("Star", at, "icon_star.svg");
  star.AddComponent<Star>().collectSound = AudioClip::Load("star");
  return star;
}

GameObject& CreateFishMagnet(Vector2 at) {
  return TimedPowerup<FishMagnet>("FishMagnet", at, "icon_magnet.svg");
}

GameObject& CreateFishDoubler(Vector2 at) {
  return TimedPowerup<FishDoubler>("FishDoubler", at, "icon_doubler.svg");
}

GameObject& CreateTimeFreeze(Vector2 at) {
  return TimedPowerup<TimeFreeze>("TimeFreeze", at, "icon_timefreeze.svg");
}

GameObject& CreateRandomPowerup(Vector2 at) {
  GameObject& place = GameObject::Create("RandomPowerup");
  place.transform.SetPosition({at.x, at.y, 0});
  auto& selector = place.AddComponent<RandomPowerupSelector>();
  selector.powerupTemplates = {[](Vector3 p) -> GameObject& { return CreateFishMagnet(p.xy()); },
                               [](Vector3 p) -> GameObject& { return CreateFishDoubler(p.xy()); },
                               [](Vector3 p) -> GameObject& { return CreateTimeFreeze(p.xy()); }};
  return place;
}

GameObject& Create(BoardLayout::Pickup kind, Vector2 at) {
  using P = BoardLayout::Pickup;
  switch (kind) {
    case P::Fish:
      return CreateFish(at);
    case P::Snowflake:
      return CreateSnowflake(at);
    case P::Candy:
      return CreateCandy(at);
    case P::Star:
      return CreateStar(at);
    case P::FishMagnet:
      return CreateFishMagnet(at);
    case P::FishDoubler:
      return CreateFishDoubler(at);
    case P::TimeFreeze:
      return CreateTimeFreeze(at);
    case P::RandomPowerup:
      return CreateRandomPowerup(at);
  }
  return CreateFish(at);
}

void PlaceAll(const BoardLayout& layout, Vector2 lowerLeft, GameObject& parent) {
  for (const auto& pickup : layout.pickups)
    Create(pickup.kind, BoardBuilder::World(layout, lowerLeft, pickup.cell)).SetParent(&parent);
}

GameObject& CreateMagnetArea(Vector2 at) {
  GameObject& area = GameObject::Create("FishMagnet");
  area.tag = "FishMagnet";
  area.layer = Layers::kMagnet;
  area.transform.SetPosition({at.x, at.y, 0});
  auto& circle = area.AddComponent<CircleCollider2D>();
  circle.SetRadius(1);
  circle.isTrigger = true;
  area.SetActive(false);
  return area;
}

}  // namespace floe::PickupObjects
