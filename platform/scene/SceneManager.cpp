#include "platform/scene/SceneManager.h"

#include "platform/log/Debug.h"
#include "platform/scene/Engine.h"

namespace floe {
void SceneManager::LoadScene(std::string_view name) {
  Engine::Current().RequestSceneLoad(std::string(name));
}

void SceneManager::LoadScene(int buildIndex) {
  auto name = Engine::Current().scenes().NameAt(buildIndex);
  if (!name) {
    Debug::LogError("No scene at build position " + std::to_string(buildIndex));
    return;
  }
  LoadScene(*name);
}

std::string SceneManager::ActiveSceneName() {
  return Engine::Current().activeScene();
}

int SceneManager::ActiveSceneBuildIndex() {
  auto& engine = Engine::Current();
  for (int i = 0; i < 64; ++i)
    if (engine.scenes().NameAt(i) == engine.activeScene()) return i;
  return -1;
}

}  // namespace floe
