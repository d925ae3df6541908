#pragma once
#include "platform/scene/SceneRegistry.h"

namespace floe {

class SceneManager {
 public:
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  static std::string ActiveSceneName();
  static int ActiveSceneBuildIndex();
};

}  // namespace floe
