#include "platform/scene/SceneRegistry.h"

#include "platform/log/Debug.h"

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

}  // namespace floe
