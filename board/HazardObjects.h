#pragma once
#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"

namespace floe {

// Factories of the board's hazards and side walls, with their colliders, layers, tags and looks.
namespace HazardObjects {

// An obstacle on the fixed cell at `at` ("Obstacle", a rock or an ice boulder at random).
GameObject& CreateObstacle(Vector2 at);
// A water spout in the water at `at` ("Obstacle"); it flags a held block's marker over it.
GameObject& CreateWaterSpout(Vector2 at);
// An invisible barrier at `at`.
GameObject& CreateInvisibleBarrier(Vector2 at);
// An oil spill on the fixed cell at `at`.
GameObject& CreateOilSpill(Vector2 at, float speedDebuff, float seconds);
// A side wall ("Grid") of `height` cells whose bottom cell is centred on `bottom`: a solid
// column that stops blocks being turned or dragged through it, drawn as a snow bank.
GameObject& CreateSideWall(Vector2 bottom, int height);
// The splash where something falls into the water; it goes by itself after a second.
GameObject& CreateSplash(Vector3 at);

}  // namespace HazardObjects
}  // namespace floe
