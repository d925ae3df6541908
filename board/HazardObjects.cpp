/*
 * Assembles each hazard, side wall and splash as a scene object, setting its place, then its
 * collider, picture and behaviour script as far as it has them. The tags and layers given here are
 * the contract with the rest of the board: blocks and the grid recognise what a point query finds
 * by its tag, and the scripts receive the mask of the layer they are to look at. No state is kept
 * between calls.
 */
#include "board/HazardObjects.h"

#include "board/InvisibleBarrier.h"
#include "board/Layers.h"
#include "board/ObstacleScript.h"
#include "board/OilSpill.h"
#include "board/WaterSpout.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace floe::HazardObjects {

GameObject& CreateObstacle(Vector2 at) {
  GameObject& obstacle = GameObject::Create("Obstacle");
  obstacle.tag = "Obstacle";
  obstacle.layer = Layers::kHazard;
  obstacle.transform.SetPosition({at.x, at.y, 0});
  // The box leaves 0.1 free on each side of the cell but still covers its centre, where the grid
  // probes. "Obstacle" is not a walkable tag.
  obstacle.AddComponent<BoxCollider2D>().SetSize({0.8f, 0.8f});
  obstacle.AddComponent<SpriteRenderer>("obstacle_rock.svg", Vector2{0.9f, 0.9f},
                                        SortingOrder::kHazard);
  auto& script = obstacle.AddComponent<ObstacleScript>();
  script.layerMask = LayerBit(Layers::kIce);
  // Both lists keep the same order, rock then ice, so that an index names the same obstacle whole
  // and destroyed.
  script.obstacleSprites = {"obstacle_rock.svg", "obstacle_ice.svg"};
  script.obstacleDestroyedSprites = {"obstacle_rock_destroyed.svg", "obstacle_ice_destroyed.svg"};
  return obstacle;
}

GameObject& CreateWaterSpout(Vector2 at) {
  GameObject& spout = GameObject::Create("WaterSpout");
  spout.tag = "Obstacle";
  spout.layer = Layers::kHazard;
  spout.transform.SetPosition({at.x, at.y, 0});
  // A trigger, so that a held block can float over it and learn that it may not land there.
  auto& area = spout.AddComponent<BoxCollider2D>();
  area.SetSize({0.8f, 0.8f});
  area.isTrigger = true;
  spout.AddComponent<SpriteRenderer>("water_spout.svg", Vector2{1, 1}, SortingOrder::kHazard);
  // The mask is the marker layer, not the ice layer, because the spout reacts to a held block's
  // preview marker.
  spout.AddComponent<WaterSpout>().layerMask = LayerBit(Layers::kMarker);
  return spout;
}

GameObject& CreateInvisibleBarrier(Vector2 at) {
  GameObject& barrier = GameObject::Create("InvisibleBarrier");
  barrier.transform.SetPosition({at.x, at.y, 0});
  // It gets no collider or picture here, so the script has only its position and the ice mask to
  // work from.
  barrier.AddComponent<InvisibleBarrier>().layerMask = LayerBit(Layers::kIce);
  return barrier;
}

GameObject& CreateOilSpill(Vector2 at, float speedDebuff, float seconds) {
  GameObject& oil = GameObject::Create("OilSpill");
  oil.layer = Layers::kOil;
  oil.transform.SetPosition({at.x, at.y, 0});
  auto& trigger = oil.AddComponent<BoxCollider2D>();
  // The trigger is smaller than the picture, so contact starts about 0.15 inside the visible edge.
  trigger.SetSize({0.6f, 0.6f});
  trigger.isTrigger = true;
  oil.AddComponent<SpriteRenderer>("oil_spill.svg", Vector2{0.9f, 0.9f}, SortingOrder::kHazard);
  auto& spill = oil.AddComponent<OilSpill>();
  spill.speedDebuff = speedDebuff;
  spill.time = seconds;
  return oil;
}

GameObject& CreateSideWall(Vector2 bottom, int height) {
  GameObject& wall = GameObject::Create("SideWall");
  wall.tag = "Grid";
  wall.layer = Layers::kWall;
  float h = static_cast<float>(height);
  // The centre lies half the height less half a cell above the bottom cell: with height 4 and
  // bottom y = 0 it is 1.5, and the box spans -0.5 to 3.5.
  wall.transform.SetPosition({bottom.x, bottom.y + (h - 1) / 2, 0});
  wall.AddComponent<BoxCollider2D>().SetSize({1, h});
  for (int i = 0; i < height; ++i) {
    // The banks are pictures only; the one collider sits on the wall, so a block's turn test meets
    // the tag "Grid".
    GameObject& bank = GameObject::Create("Bank", &wall);
    bank.transform.SetPosition({bottom.x, bottom.y + static_cast<float>(i), 0});
    bank.AddComponent<SpriteRenderer>("snow_bank.svg", Vector2{1, 1}, SortingOrder::kIce);
    // The bank on the right is the left one mirrored, so both face the board.
    if (bottom.x > 3) bank.transform.SetLocalScale({-1, 1});
  }
  return wall;
}

GameObject& CreateSplash(Vector3 at) {
  GameObject& splash = GameObject::Create("WaterSplash");
  splash.transform.SetPosition(at);
  splash.AddComponent<SpriteRenderer>("splash.svg", Vector2{1.6f, 1.6f}, SortingOrder::kSplash);
  // The destruction is delayed, so the returned reference must not be kept beyond that second.
  GameObject::Destroy(&splash, 1);
  return splash;
}

}  // namespace floe::HazardObjects
