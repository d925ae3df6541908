#pragma once
// The rows of star pictures on the map's buttons and panels.

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/UIImage.h"

namespace floe {

class GameObject;

class StarImages {
 public:
  // The images of the children of `parent`, in child order; none without a parent.
  static std::vector<Ref<UIImage>> Under(GameObject* parent);
  // The first `count` images (at most all of them) show `sprite`; the others are left alone.
  static void Fill(const std::vector<Ref<UIImage>>& images, int count, const std::string& sprite);
};

}  // namespace floe
