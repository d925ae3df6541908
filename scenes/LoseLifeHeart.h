#pragma once
#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"

namespace floe {

// The level screen's picture of a life being spent: a heart swells, cracks, splits and its
// halves fall out of sight within the half second before the scene changes, then the object
// removes itself. A UI object for the level screen's canvas.
namespace LoseLifeHeart {

// The object template of the animation (the position is not used: the picture is laid out on
// the canvas it is placed under).
GameObject& Create(Vector3 position);

}  // namespace LoseLifeHeart
}  // namespace floe
