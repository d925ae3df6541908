#pragma once
#include "platform/core/Math.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace floe {

class Collider2D;

// Touch input on the board: a finger that lands on a free block grabs it, moving the finger
// after the hold time drags it, a short tap turns it, and a second finger touching down while a
// block is grabbed turns it as well. It reaches the block only by "HoldStarted" and "Rotation"
// sent by name and by moving the block's rigid body; the block watches the lift itself.
class ClickManager : public Component {
 public:
  static constexpr float kTapSeconds = 0.2f;
  static constexpr float kTapDistance = 0.1f;

  LayerMask layerMask = 0;
  // The block grabbed by the last touch that began on one; kept after the touch ends.
  Ref<GameObject> iceBlock;
  float deltaX = 0;
  float deltaY = 0;
  bool moveAllowed = false;
  float timer = 0;  // touch time since the last touch ended
  float holdTime = 0.1f;
  Vector3 initialPos;

  void Update() override;

 private:
  void Grab(Collider2D* hit, Vector2 touchPoint);
  void Drag(Vector2 touchPoint);
  void Release();
  void ForgetDragEndedWhilePaused();
};

}  // namespace floe
