#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace floe {

class GameObject;

// Position, rotation about the screen axis (degrees, counter-clockwise) and scale of a scene
// object, relative to its parent. World values are derived through the parent chain.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  // Bumped by every change of any transform; lets physics skip work when nothing moved.
  static std::uint64_t changeCount() { return changeCount_; }
  static void NoteChange() { ++changeCount_; }

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    NoteChange();
  }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    NoteChange();
  }
  Vector2 localScale() const { return localScale_; }
  void SetLocalScale(Vector2 s) {
    localScale_ = s;
    NoteChange();
  }

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vector3 position() const;
  void SetPosition(Vector3 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }
  Vector2 lossyScale() const;

  // The object's up axis in world space, and turning the object so that it points along `dir`.
  Vector2 up() const;
  void SetUp(Vector2 dir);

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 private:
  GameObject& owner_;
  Vector3 localPosition_;
  float localRotation_ = 0;
  Vector2 localScale_{1, 1};
  static inline std::uint64_t changeCount_ = 0;
};

}  // namespace floe
