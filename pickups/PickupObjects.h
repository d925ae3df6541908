#pragma once
#include "board/BoardLayout.h"
#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"

namespace floe {

// Factories of the pickups lying on the board and of the magnet's catch area, with their
// triggers, layers, tags, looks and sounds.
namespace PickupObjects {

// A fish worth `value` fish (times the multiplier).
GameObject& CreateFish(Vector2 at, int value = 1);
GameObject& CreateSnowflake(Vector2 at);
GameObject& CreateCandy(Vector2 at);
GameObject& CreateStar(Vector2 at);
GameObject& CreateFishMagnet(Vector2 at);
GameObject& CreateFishDoubler(Vector2 at);
GameObject& CreateTimeFreeze(Vector2 at);
// A place that becomes one of the three powerups at random when its chunk is made.
GameObject& CreateRandomPowerup(Vector2 at);
// The pickup a board file names.
GameObject& Create(BoardLayout::Pickup kind, Vector2 at);
// Every pickup of a board under `parent`, each on its cell, with the board's bottom-left cell at
// `lowerLeft`. Placed after the board's ice, so that the board's queries find the ice under a
// pickup first: the cell is ground like any other, and stays ground once the pickup is taken.
void PlaceAll(const BoardLayout& layout, Vector2 lowerLeft, GameObject& parent);

// The magnet's catch area "FishMagnet": a circular trigger that the character carries. It is
// off until the first magnet is picked up.
GameObject& CreateMagnetArea(Vector2 at);

}  // namespace PickupObjects
}  // namespace floe
