#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectTemplate.h"

namespace floe {

// A place in a chunk that turns into one powerup drawn at random from `powerupTemplates` with
// the shared generator, placed where it stands (under the same parent), before its first frame.
class RandomPowerupSelector : public Component {
 public:
  std::vector<ObjectTemplate> powerupTemplates;

  void Start() override;
};

}  // namespace floe
