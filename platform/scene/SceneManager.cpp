#include "platform/scene/SceneManager.h"

#include "platform/log/Debug.h"
#include "platform/scene/Engine.h"

namespace floe {

SceneRegistry& SceneRegistry::Global() {
  static SceneRegistry registry;
  return registry;
}

void SceneRegistry::Register(std::string name, Builder builder, std::optional<int> buildIndex) {
  if (buildIndex) byIndex_[*buildIndex] = name;
  builders_[std::move(name)] = std::move(builder);
}

bool SceneRegistry::Has(std::string_view name) const {
  return builders_.contains(name);
}

const SceneRegistry::Builder* SceneRegistry::Find(std::string_view name) const {
  auto it = builders_.find(name);
  return it == builders_.end() ? nullptr : &it->second;
}

std::optional<std::string> SceneRegistry::NameAt(int buildIndex) const {
  auto it = byIndex_.find(buildIndex);
  if (it == byIndex_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> SceneRegistry::Names() const {
  std::vector<std::string> names;
  for (auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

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
