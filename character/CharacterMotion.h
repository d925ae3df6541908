#pragma once
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace floe {

class GameObject;

// The character's feedback, apart from its rules: when it steps onto a floe (a snapped block)
// it was not on, its picture squashes on its feet and a ring runs out under them; when it falls
// into the water the camera's picture shakes. Read late in the frame from the character and the
// run flags; only pictures change (its sprite's draw pose, a ring, the camera's draw shake).
class CharacterMotion : public Component {
 public:
  static constexpr float kLandSeconds = 0.22f;
  static constexpr float kLandSquash = 0.16f;  // at most: 16 % wider and lower

  void LateUpdate() override;

 private:
  void NoticeFall();
  void NoticeFloe();
  void Land(Vector2 feet);
  void Pose();

  bool wasAlive_ = true;
  bool placed_ = false;  // the first frame only learns where the character stands
  Vector2 cell_;
  const GameObject* floe_ = nullptr;  // the block last stood on; compared, never followed
  float landAge_ = kLandSeconds;
};

}  // namespace floe
