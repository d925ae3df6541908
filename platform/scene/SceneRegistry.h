#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace floe {

// Scenes are assembled by builder functions registered under a name and, optionally, a build
// position. A load requested during a frame is carried out at the end of that frame: every
// object not marked to survive scene loads is destroyed, then the builder runs.
class SceneRegistry {
 public:
  using Builder = std::function<void()>;
  // The registry of the program; the app registers its scenes at start-up.
  static SceneRegistry& Global();
  void Register(std::string name, Builder builder, std::optional<int> buildIndex = std::nullopt);
  bool Has(std::string_view name) const;
  const Builder* Find(std::string_view name) const;
  std::optional<std::string> NameAt(int buildIndex) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Builder, std::less<>> builders_;
  std::map<int, std::string> byIndex_;
};

}  // namespace floe
