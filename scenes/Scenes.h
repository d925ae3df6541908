#pragma once
#include <string>

namespace floe {

// Registers every scene of the game with the scene registry.
void RegisterScenes();
// The scene the game opens with.
std::string FirstScene();

}  // namespace floe
