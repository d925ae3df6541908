#pragma once
#include <functional>

#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"

namespace floe {

// An object template of the scene: makes a fresh copy of a prepared object (with its children
// and components) at a world position, unrotated. Empty when the scene gives none. A factory
// rather than a cloned prototype, so each copy's components are built as their type says.
using ObjectTemplate = std::function<GameObject&(Vector3 position)>;

// A new copy of the template at `position`, or null for an empty template. Like any object made
// during a frame, its components are awoken at once and start before their first Update.
inline GameObject* Instantiate(const ObjectTemplate& original, Vector3 position) {
  return original ? &original(position) : nullptr;
}

}  // namespace floe
