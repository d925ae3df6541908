#include "campaign/StarImages.h"

#include "platform/scene/GameObject.h"

namespace floe {

std::vector<Ref<UIImage>> StarImages::Under(GameObject* parent) {
  std::vector<Ref<UIImage>> images;
  if (!parent) return images;
  for (std::size_t i = 0; i < parent->childCount(); ++i)
    if (auto* image = parent->GetChild(i).GetComponent<UIImage>()) images.emplace_back(image);
  return images;
}

void StarImages::Fill(const std::vector<Ref<UIImage>>& images, int count,
                      const std::string& sprite) {
  for (std::size_t i = 0; i < images.size() && static_cast<int>(i) < count; ++i)
    if (images[i]) images[i]->sprite = sprite;
}

}  // namespace floe
