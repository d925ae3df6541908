#include "app/Scenes.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace floe {
namespace {
void BuildSandbox() {
  GameObject& camera = GameObject::Create("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<Camera>();
}
}  // namespace

void RegisterScenes() {
  auto& scenes = SceneRegistry::Global();
  scenes.Register("Sandbox", BuildSandbox);
}

std::string FirstScene() {
  return "Sandbox";
}

}  // namespace floe
