#pragma once
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIImage.h"

namespace floe {

class AudioSource;

// The victory panel's stars light up one after another, each with a pop, a sparkle and its own
// note (victory_star_1 to 3, on a channel of their own so the winning sound is not cut). The
// stars' images hold the result from the moment the panel opens (the level end sets them);
// until its turn an earned star is drawn at no size under a cover showing the empty star. Under
// reduced motion all earned stars show at once, with the highest one's note.
class VictoryStars : public Component {
 public:
  static constexpr float kFirstDelay = 0.45f;  // after the panel opens
  static constexpr float kBetween = 0.4f;
  static constexpr float kPopSeconds = 0.35f;
  static constexpr float kPopScale = 1.35f;  // the star's size as it lights, shrinking to 1

  std::vector<Ref<UIImage>> stars;   // the panel's star images, left to right
  std::vector<Ref<UIImage>> covers;  // an empty star over each, same place and size
  std::vector<Ref<UIImage>> sparks;  // a sparkle behind each
  std::string fullStar;
  Ref<AudioSource> voice;  // a channel of its own

  // Runs only while the panel shows: its first frame counts the earned stars.
  void LateUpdate() override;

  int lit() const { return lit_; }

 private:
  void Begin();
  void Light(int star, bool withNote);
  void Pop(int star, float age);
  bool begun_ = false;
  int earned_ = 0;
  int lit_ = 0;
  float age_ = 0;
};

}  // namespace floe
