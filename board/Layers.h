#pragma once
#include "platform/physics/PhysicsWorld.h"

namespace floe {

// Physics layers of the board (Box2D category bits 0-15) and the masks built from them.
namespace Layers {
constexpr int kDefault = 0;
// Every ice cell: fixed board pieces, snapped blocks and the cells of free blocks.
constexpr int kIce = 8;
// The character's own collider.
constexpr int kPlayer = 9;
// Pickups lying on the board (fish, snowflakes, powerups).
constexpr int kPickup = 10;
// Obstacles and water spouts.
constexpr int kHazard = 11;
// Preview markers of a held block; only hazards look for them.
constexpr int kMarker = 12;
// The side walls of the board ("Grid"): they stop a turn or a drag off the six columns.
constexpr int kWall = 13;
// Oil spills: triggers that only the character's body meets.
constexpr int kOil = 14;
// The fish magnet's catch area: no query looks for it, only fish meet it.
constexpr int kMagnet = 15;

// What the grid judges walkable and the flood re-tags: the cells, the character, the pickups.
constexpr LayerMask kWalkableMask = LayerBit(kIce) | LayerBit(kPlayer) | LayerBit(kPickup);
// Snap probes look for reached cells, the character and pickups beside a marker, never for
// the markers themselves.
constexpr LayerMask kSnapMask = kWalkableMask | LayerBit(kHazard);
// Rotation probes: cells, the character, pickups and hazards (anything beside a cell stops a
// shift in that direction).
constexpr LayerMask kRotationMask = kSnapMask | LayerBit(kWall);
// Touch input grabs cells of free blocks.
constexpr LayerMask kTouchMask = LayerBit(kIce);
}  // namespace Layers

// Drawing order of the board's pictures (higher draws on top).
namespace SortingOrder {
constexpr int kWater = -100;
constexpr int kShadow = -50;  // shadows of floating blocks on the water
constexpr int kIce = 0;
constexpr int kHazard = 5;  // oil, obstacles and spouts lie on the ice or water
constexpr int kPickup = 10;
constexpr int kMarker = 20;
constexpr int kPlayer = 30;
constexpr int kSplash = 40;  // over the character as it goes under
}  // namespace SortingOrder

}  // namespace floe
