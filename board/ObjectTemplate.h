#pragma once
#include <functional>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace floe {

// An object template of the scene: makes a fresh copy of a prepared object (with its children
// and components) at a world position, unrotated. Empty when the scene gives none.
using ObjectTemplate = std::function<GameObject&(Vector3 position)>;

}  // namespace floe
